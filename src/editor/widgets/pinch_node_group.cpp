/*
 * Draws the node tabs and tracks the selected one. A panel's pid in decimal is the id that ties
 * the parts together: the list data derives it for an entry, SetSelectIndex stores that of the
 * selected node, and a cell compares its own with the id it is given to choose its look. A tap
 * goes to the panel first and moves the selection afterwards.
 */
#include "editor/widgets/pinch_node_group.h"

#include "data/tables.h"
#include "engine/core/log.h"

namespace corvane {
namespace {

std::string IdOf(const PanelItem& panel) { return std::to_string(static_cast<int>(panel.pid)); }

}  // namespace

std::string PinchNodeListData::InitItemUniqueID(const std::any& raw) const {
  const auto panel = ContentAs<PanelItem>(raw);
  return panel ? IdOf(*panel) : "";
}

void PinchNodeListItem::ScrollCellIndex(int idx, const std::any& content,
                                        std::string_view clickUniqueID) {
  LoopItemBase::ScrollCellIndex(idx, content, clickUniqueID);
  const auto panel = ContentAs<PanelItem>(content);
  if (!panel) return;
  // The picture's name comes from the first decoration row of this node type: a NodeName of "hat"
  // gives "hat_select" and "hat_unselect". Without such a row the cell keeps the picture it had.
  const auto* row = FirstRow<DRCharacterDec>(
      [&](const DRCharacterDec& dec) { return dec.NodeType == panel->pid; });
  if (!row) return;
  const bool selected = clickUniqueID == IdOf(*panel);
  nodeImage->SelectImageName = row->NodeName + "_select";
  nodeImage->UnSelectImageName = row->NodeName + "_unselect";
  nodeImage->SetIsSelect(selected);
  nodeImage->UpdateVisible();
  if (const auto below = nodeImage->Object().Children(); !below.empty())
    below.front()->SetActive(selected);
}

void PinchNodeListItem::Describe(Fields& fields) {
  LoopItemBase::Describe(fields);
  fields.Add("nodeImage", nodeImage);
  fields.AddHandler("OnHideClick", &PinchNodeListItem::OnHideClick);
}

void PinchNodeGroup::SetSelectIndex(int index) {
  // Has to precede GetCurrentNode, which reads it. When no node is there, the new index stays
  // while currentItemID and the drawn tabs remain as they were.
  _selectIndex = index;
  const auto node = GetCurrentNode();
  if (!node) return;
  currentItemID = IdOf(*node);
  ScrollList().Refresh();
}

std::shared_ptr<PanelItem> PinchNodeGroup::GetCurrentNode() const {
  if (!loopListBank) return nullptr;
  if (const LoopListItem* entry = loopListBank->GetItemByIndex(_selectIndex))
    return ContentAs<PanelItem>(entry->Content);
  LogError("ShopList: 列表中的SelectItem不存在");
  return nullptr;
}

void PinchNodeGroup::OnCellClick(int index) {
  if (_pinchPanelForm) _pinchPanelForm->OnNodeClick(index);
  SetSelectIndex(index);
}

}  // namespace corvane

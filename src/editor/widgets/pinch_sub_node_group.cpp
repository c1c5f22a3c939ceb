/*
 * Draws the sub-node tabs as captions and tracks the selected one by its sid in decimal.
 * SetSelectIndex stores the index, derives the id from the entry found there and refreshes the
 * list, upon which cells compare ids to style their captions. Clearing the strip empties both the
 * list and the id.
 */
#include "editor/widgets/pinch_sub_node_group.h"

#include "data/tables.h"
#include "engine/canvas/ui_text.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

std::string IdOf(const std::shared_ptr<PanelSubItem>& entry) {
  return entry ? std::to_string(static_cast<int>(entry->sid)) : "";
}

}  // namespace

std::string PinchSubNodeListData::InitItemUniqueID(const std::any& raw) const {
  return IdOf(ContentAs<PanelSubItem>(raw));
}

int PinchSubNodeListData::GetTypeByIndex(int index) const {
  // Only the last entry can differ from 0, and only with loading more supported: of 4 entries,
  // index 3 gives 1 while more can be loaded and 2 when none can.
  if (!_supportLoadingMore || index + 1 != GetListLength()) return 0;
  return _hasLoadingMore ? 1 : 2;
}

void PinchSubNodeListItem::ScrollCellIndex(int idx, const std::any& content,
                                           std::string_view clickUniqueID) {
  LoopItemBase::ScrollCellIndex(idx, content, clickUniqueID);
  const auto entry = ContentAs<PanelSubItem>(content);
  if (!entry || !FirstRow<DRCharacterDec>(
                    [&](const DRCharacterDec& dec) { return dec.SubNodeType == entry->sid; }))
    return;
  const bool selected = clickUniqueID == IdOf(entry);
  UiText& caption = Object().Require<UiText>();
  caption.text = entry->text;
  caption.color = kWhite.WithAlpha(selected ? 1 : 0.5f);
  caption.style.bold = selected;
}

void PinchSubNodeGroup::SetSelectIndex(int index) {
  // A position without an entry falls back to the first one. In an empty list that finds nothing
  // either, and the id becomes empty.
  _selectIndex = loopListBank->GetItemByIndex(index) ? index : 0;
  currentItemID = IdOf(GetCurrentSubNode());
  ScrollList().Refresh();
}

std::shared_ptr<PanelSubItem> PinchSubNodeGroup::GetCurrentSubNode() const {
  const LoopListItem* entry = loopListBank ? loopListBank->GetItemByIndex(_selectIndex) : nullptr;
  return entry ? ContentAs<PanelSubItem>(entry->Content) : nullptr;
}

void PinchSubNodeGroup::ClearCurrentSubNode() {
  loopListBank->ClearData();
  currentItemID.clear();
}

void PinchSubNodeGroup::Describe(Fields& fields) {
  PinchTabStrip::Describe(fields);
  fields.Add("mSubNodeItem", item);
  fields.Add("mSubNodeObj", mSubNodeObj);
}

void PinchSubNodeGroup::OnCellClick(int index) {
  if (index == _selectIndex) return;
  // The selection moves before the panel is told, so a panel that asks for the current sub-node
  // during the call gets the new one.
  SetSelectIndex(index);
  if (_pinchPanelForm) _pinchPanelForm->OnSubNodeClick(index);
}

}  // namespace corvane

// The panel's function tabs, its nodes and sub-nodes, and the filling of the item grid.

#include <algorithm>
#include <array>

#include "data/rows.h"
#include "data/tables.h"
#include "editor/outfit_lists.h"
#include "editor/pinch_panel_form.h"
#include "editor/procedure_pinch.h"
#include "editor/widgets/pinch_history_scroll_list.h"
#include "editor/widgets/pinch_item_group.h"
#include "editor/widgets/pinch_node_group.h"
#include "editor/widgets/pinch_sub_node_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/scene_object.h"
#include "shell/core/user_account.h"
#include "ui/select_image_button.h"

namespace corvane {
namespace {

using Constant::SubNodeType;
using enum Constant::NodeType;
using enum FunctionType;

// Each array lists the panel types that belong to one catalogue tab. They need equal lengths:
// getPanelsByType picks one with a conditional expression, whose branches must have the same
// std::array type, so a ninth entry in only one of them would not compile.
constexpr std::array kDressupNodes{BODY, TOP, BOTTOM, SOCKS, SHOES, HATS, DRESS, BACKGROUND};
constexpr std::array kPinchNodes{Face, Eye, Nose, Mouth, Eyebrow, Ear, Makeup, HAIRS};

OutReportBtn ReportedButton(FunctionType type) {
  switch (type) {
    case FT_History:
      return OutReportBtn::ORN_History;
    case FT_Sex:
      return OutReportBtn::ORN_Sex;
    case FT_Dressup:
      return OutReportBtn::ORN_Dressup;
    case FT_Pinch:
      return OutReportBtn::ORN_Pinch;
    default:
      return OutReportBtn::ORN_Unknown;
  }
}

std::string SubNodeTitle(SubNodeType type) {
  switch (type) {
    case SubNodeType::Eyemakeup:
      return GameEntry::Localized("Tab_Eyes");
    case SubNodeType::Blush:
      return GameEntry::Localized("Tab_Face");
    case SubNodeType::Contactlenses:
      return GameEntry::Localized("Tab_Contacts");
    default:
      return "tab";
  }
}

}  // namespace

// Tapping the tab that is already open closes it: with FT_Sex current, another tap on FT_Sex
// leaves FT_None. A type for which ButtonOf finds no button ends in FT_None too.
void PinchPanelForm::OnFunctionButtonClick(int type) {
  const auto tapped = static_cast<FunctionType>(type);
  const SelectImageButton* button = ButtonOf(tapped);
  // Runs while _currentFunctionType still names the tab that is being left.
  GiveUpTrialColor();
  _currentFunctionType = button && tapped != _currentFunctionType ? tapped : FT_None;
  untouchedSinceSave_ = false;
  tappedItem_ = 0;
  // The report names the tapped button even when the tap has closed its tab.
  ReportButton(ReportedButton(tapped));
  RecoverAvatarIfNeeded();
  ChangePanel();
  Reconcile();
}

SelectImageButton* PinchPanelForm::ButtonOf(FunctionType type) const {
  switch (type) {
    case FT_History:
      return historyButton.Get();
    case FT_Sex:
      return sexButton.Get();
    case FT_Dressup:
      return dressupButton.Get();
    case FT_Pinch:
      return pinchButton.Get();
    default:
      return nullptr;
  }
}

// Brings buttons, groups, camera and lists in line with _currentFunctionType, so that field has to
// be set before the call. With FT_None no button is selected and the save button is hidden.
void PinchPanelForm::ChangePanel() {
  const FunctionType tab = _currentFunctionType;
  for (const FunctionType type : {FT_History, FT_Sex, FT_Dressup, FT_Pinch}) {
    if (SelectImageButton* button = ButtonOf(type)) button->SetIsSelect(type == tab);
  }
  saveButton->SetActive(tab != FT_None);
  pinchPanelGroup->SetActive(IsOnCatalogueTab());
  historyPanelGroup->SetActive(tab == FT_History);
  sexPanelGroup->SetActive(tab == FT_Sex);
  // With no tab open the camera goes back to the body. The pinch tab is left out here, since its
  // camera move comes from SwitchNodeByIndex below.
  if (tab == FT_Dressup || tab == FT_None) {
    const auto node = tab == FT_Dressup ? CurrentNode() : nullptr;
    _procedurePinch->MoveCameraToType(node ? node->pid : BODY);
  }
  if (IsOnCatalogueTab() && _panelData) {
    // The new node list has to be in place first, because the remembered index counts positions in
    // this tab's own list.
    nodeGroup->SetData(getPanelsByType(tab, _panelData->panels));
    SwitchNodeByIndex(_fpSelNodeIdxDict[tab]);
  }
  if (tab == FT_History) historyScrollList->refreshDataIfNeeded();
}

bool PinchPanelForm::IsOnCatalogueTab() const {
  return _currentFunctionType == FT_Dressup || _currentFunctionType == FT_Pinch;
}

// Off the catalogue tabs this passes FT_None, which ReportedButton turns into ORN_Unknown.
OutReportBtn PinchPanelForm::CatalogueTabButton() const {
  return ReportedButton(IsOnCatalogueTab() ? _currentFunctionType : FT_None);
}

// The result follows the order of the given panels, not that of the type arrays. Tabs other than
// the two catalogue tabs get an empty list.
PinchPanelForm::PanelList PinchPanelForm::getPanelsByType(FunctionType type,
                                                          const PanelList& panels) {
  PanelList kept;
  if (type != FT_Dressup && type != FT_Pinch) return kept;
  const auto& nodes = type == FT_Dressup ? kDressupNodes : kPinchNodes;
  std::ranges::copy_if(panels, std::back_inserter(kept), [&](const auto& panel) {
    return std::ranges::count(nodes, panel->pid) > 0;
  });
  return kept;
}

// A tap on the node that is already selected is ignored, so its item list is not filled again.
void PinchPanelForm::OnNodeClick(int nodeIndex) {
  if (nodeIndex != nodeGroup->SelectIndex()) SwitchNodeByIndex(nodeIndex);
}

void PinchPanelForm::OnSubNodeClick(int /*subNodeIndex*/) { UpdateItemsByNode(); }

// The order matters: the node is selected first, because ShowSubNodes and UpdateItemsByNode both
// read it through CurrentNode, and the sub-nodes come before the items, which depend on the chosen
// sub-node.
void PinchPanelForm::SwitchNodeByIndex(int nodeIndex) {
  if (nodeGroup->ListBank().GetListLength() > 0) nodeGroup->SetSelectIndex(nodeIndex);
  ShowSubNodes();
  // Remembered per tab, so that ChangePanel can return to this node when the tab is opened again.
  _fpSelNodeIdxDict[_currentFunctionType] = nodeIndex;
  UpdateItemsByNode();
  // UpdateItemsByNode has just set panelItem to the new node; moving the camera earlier would aim
  // at the old one.
  if (panelItem) _procedurePinch->MoveCameraToType(panelItem->pid);
  ReportEntry(CatalogueTabButton(), OutReportFuncPanel::ORFP_Tab_One, nodeIndex);
}

std::shared_ptr<PanelItem> PinchPanelForm::CurrentNode() const {
  return nodeGroup->ListBank().GetListLength() > 0 ? nodeGroup->GetCurrentNode() : nullptr;
}

// Without sub-nodes the current one is cleared, since UpdateItemsByNode would otherwise go on
// showing the items of a sub-node that belongs to another node.
void PinchPanelForm::ShowSubNodes() {
  const auto subNodes = CheckSubNodeByNode();
  mSubNodeGroup->mSubNodeObj->SetActive(!subNodes.empty());
  if (subNodes.empty()) return mSubNodeGroup->ClearCurrentSubNode();
  mSubNodeGroup->SetData(subNodes);
  mSubNodeGroup->SetSelectIndex(mSubNodeGroup->SelectIndex());
}

// The sub-nodes come from the local decoration table, not from the catalogue: a row counts when it
// is shown, has the node's type and the signed-in user's gender, and names a sub-node type. They
// keep the order in which the table first mentions them.
std::vector<std::shared_ptr<PanelSubItem>> PinchPanelForm::CheckSubNodeByNode() const {
  std::vector<std::shared_ptr<PanelSubItem>> subNodes;
  const auto node = CurrentNode();
  if (!node) return subNodes;
  const UserGender gender = SignedInUser().gender();
  for (const DRCharacterDec& row : AllRows<DRCharacterDec>()) {
    if (!row.IsShow || row.NodeType != node->pid || row.SubNodeType == SubNodeType::None ||
        row.Gender != gender)
      continue;
    // Several rows share a sub-node type, and only the first creates the entry: three Blush rows
    // give one Blush sub-node.
    if (std::ranges::count(subNodes, row.SubNodeType, &PanelSubItem::sid) > 0) continue;
    PanelSubItem& subNode = *subNodes.emplace_back(std::make_shared<PanelSubItem>());
    subNode.sid = row.SubNodeType;
    subNode.text = SubNodeTitle(row.SubNodeType);
    std::ranges::copy_if(node->GetCurrentNodes(), std::back_inserter(subNode.GetCurrentSubNodes()),
                         [&](const auto& item) {
                           return RequireRow<DRCharacterDec>(item->nid).SubNodeType == subNode.sid;
                         });
  }
  return subNodes;
}

SubNodeType PinchPanelForm::CurrentSubNodeType() const {
  const auto subNode = mSubNodeGroup->GetCurrentSubNode();
  return subNode ? subNode->sid : SubNodeType::None;
}

// Refills the grid for the selected node and sub-node. Does nothing until the panel data is there.
void PinchPanelForm::UpdateItemsByNode() {
  if (!_panelData) return;
  GiveUpTrialColor();
  panelItem = CurrentNode();
  getCurItemColorData(panelItem ? panelItem->pid : NONE, CurrentSubNodeType());
  showAndHideCustomColorGroup(false);
  showAndHideBottomLayout(false, true);
  Reconcile();

  DecorationList items;
  // A chosen sub-node narrows the grid to its own items; otherwise the whole node is shown, and
  // without a node the grid is empty.
  if (const auto subNode = mSubNodeGroup->GetCurrentSubNode()) {
    items = subNode->GetCurrentSubNodes();
  } else if (panelItem) {
    items = panelItem->GetCurrentNodes();
  }
  const auto defaultColor = DefaultColor();
  for (const auto& item : items) {
    // Only items that have no colour yet take the default; a colour that is already set stays.
    if (!item->nodeColor) item->nodeColor = defaultColor;
  }
  // Items whose isHide() is true move to the end, and both halves keep their order: A, hidden B, C
  // becomes A, C, B.
  std::ranges::stable_partition(items, [](const auto& item) { return !item->isHide(); });
  itemGroup->SetData(items, false);

  refreshColorDiscButtonShowAndHide(isHaveSelect());
  m_GroupTransform->SetBottomOffset(0);
  saveButton->SetActive(_currentFunctionType != FT_None);
}

}  // namespace corvane

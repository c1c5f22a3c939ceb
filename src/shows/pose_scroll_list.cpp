/*
 * Fills the pose list from the Pose table and keeps its selection. The list and its cells share
 * the item records: a tap changes isSelected there, each cell notices it in OnFrame, and the panel
 * is told the pose id.
 */
#include "shows/pose_scroll_list.h"

#include <utility>

#include "data/asset_utility.h"
#include "data/set_texture_extensions.h"
#include "data/tables.h"
#include "engine/scene/fields.h"
#include "shell/link/native_handle_component.h"
#include "shows/pose_panel_form.h"

namespace corvane {

void PosePanelItem::ScrollToPoseItem(std::shared_ptr<PosePanelItemData> itemData,
                                     bool /*isSelected*/) {
  _curItemData = std::move(itemData);
  SetTextureExtensions::SetSpriteByResources(
      *poseIcon,
      AssetUtility::GetTextureAsset(_curItemData->assertName, "Pose", AssetUtility::kUpdateOnUse));
}

void PosePanelItem::Describe(Fields& fields) {
  fields.Add("selecteBorder", selecteBorder);
  fields.Add("poseIcon", poseIcon);
}

void PosePanelItem::OnFrame() {
  // The frame is switched only when the state differs from the last one seen, which also covers a
  // cell that is given another item.
  if (!_curItemData || _curItemData->isSelected == _preSelecteStatus) return;
  _preSelecteStatus = _curItemData->isSelected;
  selecteBorder->SetActive(_preSelecteStatus);
}

void PoseScrollList::OnItemCellClick(int index) {
  const auto& tapped = _itemDatas.at(static_cast<size_t>(index));
  // A second tap on the selected item clears it, so the panel gets its poseId first and then 0.
  for (const auto& pose : _itemDatas) pose->isSelected = pose == tapped && !pose->isSelected;
  PosePanelForm->OnItemClick(tapped->isSelected ? tapped->poseId : 0);
  GameEntry::NativeHandle().ReportToNative(
      OutReportHierarchy::ORH_Hierarchy_3, OutReportPosition::ORP_Other,
      OutReportBtn::ORN_Photograph, OutReportFuncPanel::ORFP_Photograph, index, "");
}

void PoseScrollList::ProvideData(SceneObject& cell, int idx) {
  const auto& pose = _itemDatas.at(static_cast<size_t>(idx));
  cell.Require<PosePanelItem>().ScrollToPoseItem(pose, pose->isSelected);
  // The click is set again with each fill, because a pooled cell may stand for another index than
  // before.
  SetCellClick(cell, [this, idx] { OnItemCellClick(idx); });
}

void PoseScrollList::Describe(Fields& fields) {
  PooledList::Describe(fields);
  fields.Add("PosePanelForm", PosePanelForm);
}

void PoseScrollList::OnStart() {
  for (const DRPose& row : AllRows<DRPose>()) {
    // Rows without an icon are left out, so an index is not a pose id. If the second of rows 1, 2
    // and 3 has none, index 1 is pose 3.
    if (row.AssetName.empty()) continue;
    _itemDatas.push_back(
        std::make_shared<PosePanelItemData>(PosePanelItemData{row.AssetName, false, row.Id()}));
  }
  RefillCells(_itemDatas.size());
}

void PoseScrollList::OnEnable() {
  // Clears the selection left from the last time the list was enabled.
  for (const auto& pose : _itemDatas) pose->isSelected = false;
}

}  // namespace corvane

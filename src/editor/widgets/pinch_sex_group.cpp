/*
 * Offers the two genders and reports a change of choice. The group and its cells share the
 * entries, so a tap or ResetGender only writes isSelected, and a cell's OnFrame sees that it
 * differs from the state last drawn and redraws. OnStart builds the entries before it refills the
 * cells, because the count and ProvideData both depend on them.
 */
#include "editor/widgets/pinch_sex_group.h"

#include <utility>

#include "data/asset_utility.h"
#include "data/set_texture_extensions.h"
#include "engine/scene/fields.h"
#include "shell/core/user_account.h"

namespace corvane {

void PinchSexItem::ScrollToPoseItem(std::shared_ptr<PinchSexItemData> entry) {
  _m_CurItemData = std::move(entry);
  if (_m_CurItemData) ShowEntry();
}

void PinchSexItem::OnSetIcon(const PinchSexItemData& entry) {
  const std::string& name = entry.isSelected ? entry.selectedIcon : entry.icon;
  // An entry may have just one of its two names; in the state without a name the icon stays as it
  // is.
  if (name.empty()) return;
  SetTextureExtensions::SetSpriteByResources(
      *mGenderIcon, AssetUtility::GetTextureAsset(name, "Shop/Sex", AssetUtility::kUpdateOnUse));
}

void PinchSexItem::Describe(Fields& fields) {
  fields.Add("mSelecteBorder", mSelecteBorder);
  fields.Add("mGenderIcon", mGenderIcon);
}

void PinchSexItem::OnFrame() {
  if (_m_CurItemData && _m_CurItemData->isSelected != _m_PreSelecteStatus) ShowEntry();
}

void PinchSexItem::ShowEntry() {
  // Recording the drawn state makes OnFrame redraw once for each change and not in every frame.
  _m_PreSelecteStatus = _m_CurItemData->isSelected;
  mSelecteBorder->SetActive(_m_PreSelecteStatus);
  OnSetIcon(*_m_CurItemData);
}

void PinchSexGroup::SetupData() {
  // Any gender but Famale starts with the male entry selected. ResetGender compares exactly
  // instead, so for Unkonw it leaves both entries unselected.
  const bool female = SignedInUser().gender() == UserGender::Famale;
  m_ItemDatas.push_back(OnRefactorSexItemData(
      "pinch_sex_female_normal", "pinch_sex_female_selected", UserGender::Famale, female));
  m_ItemDatas.push_back(OnRefactorSexItemData("pinch_sex_male_normal", "pinch_sex_male_selected",
                                              UserGender::Male, !female));
}

std::shared_ptr<PinchSexItemData> PinchSexGroup::OnRefactorSexItemData(std::string icon,
                                                                       std::string selectedIcon,
                                                                       UserGender gender,
                                                                       bool isSelected) {
  // The null must not reach m_ItemDatas, whose entries are dereferenced without a check by
  // ResetGender and by a tap.
  if (icon.empty() && selectedIcon.empty()) return nullptr;
  return std::make_shared<PinchSexItemData>(
      PinchSexItemData{std::move(icon), std::move(selectedIcon), isSelected, gender});
}

void PinchSexGroup::ResetGender() {
  for (const auto& entry : m_ItemDatas)
    entry->isSelected = entry->gender == SignedInUser().gender();
}

void PinchSexGroup::OnItemCellClick(int index) {
  const auto tapped = m_ItemDatas.at(index);
  // Has to be read before the loop, which marks the tapped entry; read later it would be true each
  // time and no change would be reported.
  const bool wasSelected = tapped->isSelected;
  for (const auto& entry : m_ItemDatas) entry->isSelected = entry == tapped;
  if (!wasSelected && m_SexItemClickAction) m_SexItemClickAction(tapped->gender);
}

void PinchSexGroup::ProvideData(SceneObject& cell, int index) {
  cell.Require<PinchSexItem>().ScrollToPoseItem(m_ItemDatas.at(index));
  SetCellClick(cell, [this, index] { OnItemCellClick(index); });
}

void PinchSexGroup::OnStart() {
  SetupData();
  RefillCells(m_ItemDatas.size());
}

}  // namespace corvane

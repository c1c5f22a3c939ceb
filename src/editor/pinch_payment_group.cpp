/*
 * Fills the rows of a payment list and handles their ticks. The group keeps the entries and gives
 * one to each cell; a tap on a row flips the tick, redraws it and passes the entry through the
 * group to the form. Entries hold shared pointers, so the form's data and the group's copy see the
 * same tick.
 */
#include "editor/pinch_payment_group.h"

#include <algorithm>

#include "data/tables.h"
#include "editor/widgets/pinch_item_dec.h"
#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_text.h"
#include "engine/scene/fields.h"
#include "shell/core/meta_common.h"

namespace corvane {
namespace {

using Constant::NodeType;
using Constant::SubNodeType;

constexpr std::pair<NodeType, std::string_view> kNodeNames[] = {
    {NodeType::HAIRS, "Pinch_Tab_Hair"},
    {NodeType::TOP, "Pinch_Tab_Clothes"},
    {NodeType::BOTTOM, "Pinch_Tab_Pants"},
    {NodeType::SOCKS, "Pinch_Tab_Socks"},
    {NodeType::SHOES, "Pinch_Tab_Shoes"},
    {NodeType::HATS, "Pinch_Tab_Hat"},
    {NodeType::DRESS, "Pinch_Tab_Dress"},
    {NodeType::BACKGROUND, "Pinch_Tab_Background"},
    {NodeType::Eye, "Tab_Eyes"},
    {NodeType::Nose, "Tab_Nose"},
    {NodeType::Mouth, "Tab_Lips"},
    {NodeType::Eyebrow, "Tab_Eyebrow"},
    {NodeType::Ear, "Tab_Ears"}};
constexpr std::pair<SubNodeType, std::string_view> kMakeupNames[] = {
    {SubNodeType::Eyemakeup, "SubTab_Eyemakeup"},
    {SubNodeType::Blush, "SubTab_Blush"},
    {SubNodeType::Contactlenses, "SubTab_Contactlenses"}};

// Gives an empty string for a type that the table does not list, as for Face or BODY in
// kNodeNames.
std::string LookUpName(const auto& names, auto type) {
  for (const auto& [named, key] : names) {
    if (named == type) return GameEntry::Localized(key);
  }
  return {};
}

// Makeup is named by its sub-node type, because the node type alone does not tell blush from
// contact lenses.
std::string NameOf(const DRCharacterDec& row) {
  return row.NodeType == NodeType::Makeup ? LookUpName(kMakeupNames, row.SubNodeType)
                                          : LookUpName(kNodeNames, row.NodeType);
}

// An end time of 0 or below means permanent. Otherwise the current time is subtracted: an end of
// 5000 at time 2000 leaves 3000. The difference is capped at INT32_MAX, and a time stamp that
// cannot be parsed counts as 0.
std::string TimeLeft(int64_t endTime) {
  if (endTime <= 0) return GameEntry::Localized("Dec_Permanent");
  const int64_t now = TryParseInt64(MetaCommon::GetTimeStamp()).value_or(0);
  return MetaCommon::parseTimeSeconds(std::min<int64_t>(endTime - now, INT32_MAX), 0);
}

}  // namespace

// The entry is stored first because ShowTick reads it from curItem. A pooled cell may have shown
// the other kind before, so both images are switched each time.
void PinchPaymentItem::ScrollCellIndex(const PinchPayItemData& entry) {
  curItem = entry;
  picRawImage->SetActive(!entry.isColor());
  colorRawImage->SetActive(entry.isColor());
  coinText->text = std::to_string(entry.Price());
  ShowTick();
  entry.isColor() ? ShowColor(entry.Card()) : ShowDecoration(entry.Decoration());
}

void PinchPaymentItem::ShowColor(const PinchColorData& card) {
  itemNameText->text = GameEntry::Localized("Tab_Color");
  leftTimeText->text = GameEntry::Localized("Dec_Permanent");
  colorRawImage->Require<UiImage>().color = hexColor("#" + card.colorValue);
}

void PinchPaymentItem::ShowDecoration(const DecorationItem& decoration) {
  const DRCharacterDec& row = RequireRow<DRCharacterDec>(decoration.nid);
  ShowItemIcon(picRawImage->Require<UiImage>(), row);
  itemNameText->text = NameOf(row);
  // A decoration without a label passes 0 and so reads as permanent.
  leftTimeText->text = TimeLeft(decoration.label ? decoration.label->endTime : 0);
}

void PinchPaymentItem::ShowTick() {
  selecteObj->SetActive(curItem->Ticked());
  unSelecteObj->SetActive(!curItem->Ticked());
}

void PinchPaymentItem::OnCellClick() {
  if (!curItem) return;
  // Ticked() returns a reference into the shared item, so this flip also changes what TickedItems
  // finds.
  curItem->Ticked() = !curItem->Ticked();
  ShowTick();
  if (cellClickAction) cellClickAction(*curItem);
}

Color PinchPaymentItem::hexColor(std::string_view text) { return MetaCommon::hexColor(text); }

void PinchPaymentItem::Describe(Fields& fields) {
  fields.Add("selecteObj", selecteObj);
  fields.Add("unSelecteObj", unSelecteObj);
  fields.Add("itemNameText", itemNameText);
  fields.Add("coinText", coinText);
  fields.Add("leftTimeText", leftTimeText);
  fields.Add("picRawImage", picRawImage);
  fields.Add("colorRawImage", colorRawImage);
  fields.AddHandler("OnCellClick", &PinchPaymentItem::OnCellClick);
}

void PinchPaymentGroup::SetData(const PinchPaymentFormData& formData) {
  if (formData.decItems.empty()) return;
  _itemDatas = formData.decItems;
  // The ticks are set before the cells are refilled, since a row draws its tick when it receives
  // its entry. They also show in formData, which points to the same items.
  for (const PinchPayItemData& entry : _itemDatas) entry.Ticked() = true;
  RefillCells(_itemDatas.size());
}

void PinchPaymentGroup::OnItemCellClick(const PinchPayItemData& entry) {
  if (!_itemDatas.empty() && OnDecItemClick) OnDecItemClick(entry);
}

void PinchPaymentGroup::ProvideData(SceneObject& cell, int index) {
  auto& row = cell.Require<PinchPaymentItem>();
  // Set each time a cell is provided, along with its entry, so that a reused cell reports to this
  // group.
  row.cellClickAction = WhileAlive(&PinchPaymentGroup::OnItemCellClick);
  row.ScrollCellIndex(_itemDatas.at(index));
}

}  // namespace corvane

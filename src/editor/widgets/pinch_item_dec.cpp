/*
 * Draws a decoration item in a recycled grid cell and keeps it up to date. Filling the cell stores
 * the item, then sets its icon, caption, tags, countdown and marks from it. Each frame moves the
 * loading bar, reads the marks again and, while a buff is live, swaps the two tags. The item is
 * shared, so changes made to it elsewhere show here, and the progress that the cell writes stays
 * with the item.
 */
#include "editor/widgets/pinch_item_dec.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/asset_utility.h"
#include "data/set_texture_extensions.h"
#include "data/tables.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "shell/core/meta_common.h"

namespace corvane {
namespace {

/// Empty for a type without a tag.
std::string_view TagName(ItemLabelType type) {
  // Indexed by the value of `ItemLabelType`, so the order has to follow that enum.
  constexpr std::array<std::string_view, 8> kNames{
      "", "tag_hot", "tag_new", "tag_limit", "tag_nvip", "tag_custom", "tag_discount", "tag_buff"};
  // As an unsigned number a negative value becomes huge, so the one comparison below catches both
  // ends.
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : "";
}

void ShowPicture(UiImage& image, std::string_view name, std::string_view folder) {
  // A recycled cell must not go on showing the picture of the item that it had before.
  image.sprite.reset();
  SetTextureExtensions::SetSpriteByResources(
      image, AssetUtility::GetTextureAsset(name, folder, AssetUtility::kUpdateOnUse));
}

SceneObject& Child(const SceneObject& parent, std::string_view name) {
  SceneObject* child = parent.FindChild(name);
  if (!child) Fail("'{}' has no child '{}'", parent.Path(), name);
  return *child;
}

/// Shows the buff's icon and percentage on a tag, or hides them for null.
void ShowBuffOn(const UiImage& tag, const ItemLabelExtra* buff) {
  // Both tags need the children 'num' and 'buffIcon' even for items without a buff, as a missing
  // child fails.
  SceneObject& number = Child(tag.Object(), "num");
  number.SetActive(buff);
  Child(tag.Object(), "buffIcon").SetActive(buff);
  if (buff) number.Require<UiText>().text = fmt::format("{}%", buff->buff);
}

}  // namespace

void ShowItemIcon(UiImage& image, const DRCharacterDec& row) {
  // An `AssetName` of "hat" asks for "hat_icon".
  ShowPicture(image, row.AssetName + "_icon", "Shop/Item");
}

void PinchItemDec::ScrollCellIndex(const GridContent& content) {
  const auto item = ContentAs<DecorationItem>(content);
  const auto* row = item ? FindRow<DRCharacterDec>(item->nid) : nullptr;
  // For other content or an unknown `nid` the cell keeps its earlier item as a whole, picture and
  // tap included.
  if (!row) return;
  // Set before the calls below, which all read `curItem`.
  curItem = item;
  ShowItemIcon(*picRawImage, *row);
  ShowCaption();
  ShowTags();
  ShowCountdown();
  ShowMarks();
  disabledImg->SetActive(item->is_disabled != 0);
}

void PinchItemDec::OnCellClick() {
  if (!curItem || curItem->is_disabled != 0 || !cellClickAction) return;
  // While a change is still being applied to the user's assembled avatar, taps are dropped.
  // Without a panel there is no such wait.
  if (pinchPanelForm && !pinchPanelForm->isDecChangeFinish &&
      pinchPanelForm->IsOwnAvatarAssembled())
    return;
  // Copies: the tap may refill this cell.
  std::invoke(decltype(cellClickAction)(cellClickAction), std::shared_ptr(curItem));
}

void PinchItemDec::Describe(Fields& fields) {
  fields.Add("selectRawImage", selectRawImage);
  fields.Add("picRawImage", picRawImage);
  fields.Add("progressImg", progressImg);
  fields.Add("maskImage", maskImage);
  fields.Add("priceObj", priceObj);
  fields.Add("originPriceText", originPriceText);
  fields.Add("curPriceText", curPriceText);
  fields.Add("countdownObj", countdownObj);
  fields.Add("tagImage", tagImage);
  fields.Add("tagImageExtra", tagImageExtra);
  fields.Add("tagText", tagText);
  fields.Add("disabledImg", disabledImg);
  fields.Add("hideMask", hideMask);
  fields.AddHandler("OnCellClick", &PinchItemDec::OnCellClick);
}

// Kept as the width of a full bar, since `StepProgress` overwrites the mask's own.
void PinchItemDec::OnWake() { _originMaskWidth = maskImage->sizeDelta.x; }

void PinchItemDec::OnFrame() {
  if (!curItem) return;
  StepProgress();
  ShowMarks();
  StepTags();
}

// Needs `curItem`. Null also for a buff label that has no extra data, so callers test the result.
const ItemLabelExtra* PinchItemDec::Buff() const {
  const ItemLabel* label = curItem->label.get();
  return label && label->type == ItemLabelType::Buff ? label->extra.get() : nullptr;
}

bool PinchItemDec::HasLiveBuff() const {
  // An owned buff counts as live whatever its countdown; a used one needs time left.
  const ItemLabelExtra* buff = Buff();
  return buff && (buff->owned == LabelExtraStatus::Owned ||
                  (buff->owned == LabelExtraStatus::Used && buff->countdown > 0));
}

void PinchItemDec::ShowCaption() {
  const ItemLabel* label = curItem->label.get();
  // Stays empty only when a price is to be shown. The buff is tested first, so its caption wins
  // over "owned" and "free".
  std::string_view key;
  if (label && label->type == ItemLabelType::Buff) {
    key = Buff() && Buff()->owned == LabelExtraStatus::Owned ? "Dec_Owned" : "Gift_Icon_Tag";
  } else if (curItem->IsOwned()) {
    key = "Dec_Owned";
  } else if (curItem->IsFree()) {
    key = "Dec_Free";
  } else {
    // The original price shows only beside a lower one: 80 against 100 shows both, 100 against 100
    // just the present price.
    originPriceText->Object().SetActive(label->presentPrice < label->originalPrice);
    originPriceText->text = std::to_string(label->originalPrice);
    curPriceText->text = std::to_string(label->presentPrice);
  }
  priceObj->SetActive(key.empty());
  tagText->text = key.empty() ? "" : GameEntry::Localized(key);
}

void PinchItemDec::ShowTags() {
  const ItemLabelType type = curItem->label ? curItem->label->getType() : ItemLabelType{};
  const std::string_view name = TagName(type);
  const bool isBuff = type == ItemLabelType::Buff;
  if (!name.empty()) ShowPicture(*tagImage, name, "Shop/Tag");
  if (isBuff) ShowPicture(*tagImageExtra, fmt::format("{}_extra", name), "Shop/Tag");
  // A buff's tag shows only while the buff is live; other types show theirs whenever they have a
  // name.
  tagImage->Object().SetActive(isBuff ? HasLiveBuff() : !name.empty());
  // Starts hidden beside a visible first tag, and since `StepTags` flips both at once, the two
  // then take turns.
  tagImageExtra->Object().SetActive(false);
  for (UiImage* tag : {&*tagImage, &*tagImageExtra}) {
    ShowBuffOn(*tag, HasLiveBuff() ? Buff() : nullptr);
    tag->SetNativeSize();
  }
  // Gives the first tag of a refilled cell its full time.
  _refreshTagTime = 0;
}

void PinchItemDec::ShowCountdown() {
  // The routine of the cell's earlier item would otherwise go on writing into the same text.
  StopRoutine(CountDownRoutine);
  const bool running = HasLiveBuff() && Buff()->owned == LabelExtraStatus::Used;
  countdownObj->SetActive(running);
  if (running) CountDownRoutine = StartRoutine(CountDown(Buff()->countdown));
}

Routine PinchItemDec::CountDown(int seconds) {
  // From 3 it shows 3, 2 and 1 for a second each, then hides the countdown.
  for (; seconds > 0; --seconds) {
    Child(*countdownObj, "countdown").Require<UiText>().text =
        MetaCommon::parseTimeSeconds(seconds, 0);
    co_await Seconds{1};
  }
  countdownObj->SetActive(false);
}

void PinchItemDec::ShowMarks() {
  selectRawImage->SetActive(curItem->isSelected);
  progressImg->SetActive(curItem->updateStatus == PanelItemLoadStatus::AssetsLoadStatus_Loading);
  hideMask->SetActive(curItem->isHide());
  picRawImage->Object().SetActive(!curItem->isHide());
}

void PinchItemDec::StepProgress() {
  DecorationItem& item = *curItem;
  if (item.updateStatus != PanelItemLoadStatus::AssetsLoadStatus_Loading) return;
  // It creeps towards the next dependency's share, and only a finished load fills the bar.
  const float next = (item.currentIndex + 1) / (item.dependenceCount + 1);
  // With `next` at 0.5, a progress of 0.3 becomes 0.31, and 0.495 stops at 0.5 until
  // `currentIndex` rises. The step is per frame, so the speed follows the frame rate.
  item.updateProgress = std::min({item.updateProgress + 0.01f, next, 0.95f});
  maskImage->sizeDelta.x = item.updateProgress * _originMaskWidth;
}

void PinchItemDec::StepTags() {
  // Time adds up only for a live buff, so the tags of other items do not flip.
  if (HasLiveBuff()) _refreshTagTime += Service<Time>().delta;
  const bool flip = _refreshTagTime >= _refreshTagTimeCD;
  if (flip) _refreshTagTime = 0;
  for (UiImage* tag : {&*tagImage, &*tagImageExtra}) {
    if (flip) tag->Object().SetActive(!tag->Object().ActiveSelf());
    // Repeated each frame, so a picture that is set after the tag appeared still gets its own
    // size.
    if (tag->Object().ActiveSelf()) tag->SetNativeSize();
  }
}

}  // namespace corvane

// The panel's colour view: the cards, the custom colour and its unlocking.

#include <algorithm>

#include "data/rows.h"
#include "data/tables.h"
#include "editor/outfit_lists.h"
#include "editor/pinch_panel_form.h"
#include "editor/procedure_pinch.h"
#include "editor/widgets/color_custom_group.h"
#include "editor/widgets/pinch_item_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"
#include "shell/link/native_handle_component.h"
#include "shell/link/web_service.h"
#include "ui/meta_common_ui.h"
#include "ui/webp_player.h"

namespace corvane {
namespace {

using Constant::ColorSource;
using enum OutReportBtn;
using enum OutReportHierarchy;

// Joins the shop's colour offers with the DRDecColor table into cards, narrows them to the item at
// hand and lets the user try a colour before keeping it. A trial starts in OnColorButtonClick,
// which stores a clone of the worn entry in beforeTrialColor_. It ends in OnColorSaveButtonClick,
// which drops the clone, or in GiveUpTrialColor, which puts the old colour back. Cards and wheel
// both recolour through TryColor, which does nothing without that clone. The custom colour has its
// own state: buyCustomColorResult holds the offer, and isBuyCustomColor decides whether the wheel
// or the offer is shown.
constexpr float kBottomLayoutHeight = 140;
// Goes into the log when a reply brings neither an error nor data; no branch tests it.
constexpr int kNoReplyRecord = 999;

}  // namespace

void PinchPanelForm::getPinchAllColorInfoForWeb() {
  const auto onReply = [this](const auto& reply, const auto& error) {
    // The error is looked at first, so data that came along with one is dropped. A good reply that
    // arrives after the panel has closed builds no cards.
    if (error) return LogWarning("Color faild {}", error->errorDescript);
    if (!reply) return LogWarning("Color faild {}", kNoReplyRecord);
    if (IsOpen()) OnColorCards(*reply);
  };
  WebService::ShareInstence().FetchShopColor(uid_, WhileAlive(onReply));
}

void PinchPanelForm::OnColorCards(const PanelColorData& reply) {
  LogWarning("Color Success {}", reply.color_list.size());
  if (reply.color_list.empty() || AllRows<DRDecColor>().empty()) return;
  // The table gives a card its colour, default flag and slot, the offer its price and status. A
  // row without an offer gets no card: with rows 3, 5 and 8 and offers for 8 and 3, the cards are
  // 3 and 8, in the table's order.
  for (const DRDecColor& row : AllRows<DRDecColor>()) {
    const auto offer = std::ranges::find(reply.color_list, row.Id(), &ColorItenm::colorId);
    if (offer == reply.color_list.end()) continue;
    PinchColorData& card = *pinchColorDatas.emplace_back(createPinchColorData(false));
    card.colorId = row.Id();
    card.colorValue = row.Color;
    card.colorDefault = row.Default;
    card.faceType = row.FaceType;
    card.subFaceType = row.SubFaceType;
    card.gender = row.Gender;
    card.price = offer->price;
    card.status = offer->status;
  }
  LogWarning("Color Success {}", pinchColorDatas.size());
  // The new cards carry the status that the reply named, so the cashier's purchases have to be
  // laid over them again.
  MarkPurchases();
  if (!panelItem) return;
  // The filter must run before the button is refreshed, because the button stays hidden while
  // m_CurItemPinchColors is empty. Reconcile comes last, as the caption depends on the new cards'
  // dues.
  getCurItemColorData(panelItem->pid, CurrentSubNodeType());
  refreshColorDiscButtonShowAndHide(isHaveSelect());
  Reconcile();
}

void PinchPanelForm::getIsCustomColorFree() {
  const auto onReply = [this](const auto& reply, const auto& /*error*/) {
    if (!reply || !IsOpen()) return;
    buyCustomColorResult = reply;
    // Once unlocked stays unlocked: a reply with is_show 0 that arrives after a purchase cannot
    // lock the colour again.
    isBuyCustomColor |= reply->is_show != 0;
    if (!isBuyCustomColor && !reply->KnownPrice())
      LogWarning("The custom colour's offer names no price: {}",
                 reply->price ? std::to_string(*reply->price) : "none");
    // If the user is looking at the offer, it is drawn again, now with its price, or replaced by
    // the wheel when the reply has unlocked the colour.
    if (m_ColorCustomGoldBuyGroup->ActiveSelf()) showAndHideCustomColorGroup(true);
  };
  WebService::ShareInstence().GetCustomColorIsFree(uid_, WhileAlive(onReply));
}

std::shared_ptr<PinchColorData> PinchPanelForm::createPinchColorData(bool isCustom) {
  auto entry = std::make_shared<PinchColorData>(isCustom);
  // Shop cards and the custom entry share one handler, which tells them apart by m_isCustomItem.
  entry->action = WhileAlive(&PinchPanelForm::OnColorEntryClick);
  return entry;
}

void PinchPanelForm::getCurItemColorData(Constant::NodeType faceType,
                                         Constant::SubNodeType subType) {
  // The list shares its cards with pinchColorDatas, so a status or selection mark set through one
  // is seen through the other.
  m_CurItemPinchColors.clear();
  std::ranges::copy_if(
      pinchColorDatas, std::back_inserter(m_CurItemPinchColors),
      [&](const auto& card) { return CardSuits(*card, faceType, subType, ownGender_); });
  // The list is either empty or starts with the custom entry, and ChooseEntryOf relies on that
  // when it writes to front(). Three suitable cards make four entries; none make none, which also
  // keeps the colour button hidden.
  if (!m_CurItemPinchColors.empty())
    m_CurItemPinchColors.insert(m_CurItemPinchColors.begin(), createPinchColorData(true));
}

// The result is never null, so OnItemDecClick can read it unchecked. Without a default card it
// merely has no pinchColorData.
std::shared_ptr<ColorItem> PinchPanelForm::DefaultColor() const {
  const auto card = std::ranges::find(m_CurItemPinchColors, true, &PinchColorData::colorDefault);
  if (card == m_CurItemPinchColors.end())
    return std::make_shared<ColorItem>("", ColorSource::CSSelect);
  auto color = std::make_shared<ColorItem>((*card)->colorValue, ColorSource::CSSelect);
  color->pinchColorData = *card;
  return color;
}

// Goes by the isSelected marks, so it is only as fresh as the last marking. The first selected
// item of the current sub-node wins, and SubNodeType::None accepts a selected item of any
// sub-node.
std::shared_ptr<DecorationItem> PinchPanelForm::isHaveSelectData() const {
  if (!panelItem) return nullptr;
  const Constant::SubNodeType subNode = CurrentSubNodeType();
  for (const auto& item : panelItem->GetCurrentNodes()) {
    if (!item->isSelected) continue;
    if (subNode == Constant::SubNodeType::None ||
        RequireRow<DRCharacterDec>(item->nid).SubNodeType == subNode)
      return item;
  }
  return nullptr;
}

// True is only a request: the button still stays hidden unless an item is selected, a save would
// keep that item and it has colours to offer. False hides it without a lookup.
void PinchPanelForm::refreshColorDiscButtonShowAndHide(bool isShow) {
  if (!m_ColorDiscButton) return;
  // No colour is offered, and none sold, for an item on which a save would lose it.
  const auto item = isShow ? isHaveSelectData() : nullptr;
  const bool shown = item && !IsOmittedFromSaves(item->nid) && !m_CurItemPinchColors.empty();
  m_ColorDiscButton->SetActive(shown);
  if (!m_clolorWebpPlayer || !m_clolorWebpPlayer->IsActiveAndEnabled()) return;
  shown ? m_clolorWebpPlayer->PlayWebp(0) : m_clolorWebpPlayer->Stopplay();
}

void PinchPanelForm::OnColorButtonClick() {
  const auto item = isHaveSelectData();
  const auto worn = item ? FindWorn(GetPresent().CurrentShowList, item->nid) : nullptr;
  if (!worn || m_CurItemPinchColors.empty()) return;
  ClosePaymentForms();
  // It has to be a copy, taken before the first recolouring: it is what GiveUpTrialColor restores,
  // and it also tells TryColor which entry and gender to recolour.
  beforeTrialColor_ = worn->Clone();
  refreshColorDiscButtonShowAndHide(false);
  // Sets the isSelect marks before the entries are handed to the list. The check for an empty list
  // above is what makes its use of front() valid.
  ChooseEntryOf(*worn);
  itemGroup->SetData(m_CurItemPinchColors, true);
  m_GroupTransform->SetBottomOffset(kBottomLayoutHeight);
  // The bottom bar appears without its save part, since nothing has been picked yet;
  // OnColorEntryClick brings that part in.
  showAndHideBottomLayout(true, true);
  saveButton->SetActive(false);
  ReportColor(ORH_Hierarchy_4, ORN_ColorCard, 1, 0);
}

void PinchPanelForm::ChooseEntryOf(const PinchSelectData& worn) {
  const std::string color = ShownColor(worn);
  const bool custom = worn.colorSource == ColorSource::CSColorWheel;
  // The custom entry takes on the worn colour, so a colour from the wheel matches it by
  // construction. The source still has to agree: a worn "FFAA00" that came from a card marks the
  // card "ffaa00", not the custom entry, although both hold that value. With no match
  // curSelectColor stays null.
  m_CurItemPinchColors.front()->colorValue = color;
  curSelectColor = nullptr;
  for (const auto& entry : m_CurItemPinchColors) {
    entry->isSelect =
        entry->m_isCustomItem == custom && EqualsIgnoringCase(entry->colorValue, color);
    if (entry->isSelect) curSelectColor = entry;
  }
  itemGroup->setSelectColor(curSelectColor);
}

void PinchPanelForm::OnColorEntryClick(const std::shared_ptr<PinchColorData>& entry, int index) {
  // Without a clone no trial is running, and a recolouring could not be undone.
  if (!entry || !beforeTrialColor_) return;
  if (entry->m_isCustomItem) {
    // The offer should not go without its price because one reply has failed or named none.
    if (!CustomColorPrice() && !isBuyCustomColor) getIsCustomColorFree();
    // Must be set before the group is shown, which passes it on to the wheel. It is the colour
    // from before the trial, not that of a card tried since.
    buyCurColor = ShownColor(*beforeTrialColor_);
    showAndHideCustomColorGroup(true);
    return ReportColor(ORH_Hierarchy_5, ORN_ColorCustom, 0, 0);
  }
  curSelectColor = entry;
  OnItemColorClick(entry->colorValue, 0, ColorSource::CSSelect);
  showAndHideBottomLayout(true, false);
  ReportColor(ORH_Hierarchy_4, ORN_ColorCard, 0, index);
}

void PinchPanelForm::OnItemColorClick(const std::string& color, int index, ColorSource source) {
  TryColor(color, source);
  ReportEntry(ORN_Pinch, OutReportFuncPanel::ORFP_Color, index);
}

void PinchPanelForm::curstomColorChange(const std::string& colorString) {
  // The wheel has no effect until the colour is unlocked, so a locked custom colour cannot get
  // onto the outfit this way.
  if (!isBuyCustomColor) return;
  // A fresh entry outside the list leaves the listed one as it was. As it makes curSelectColor
  // non-null, OnColorSaveButtonClick will keep the wheel's colour.
  curSelectColor = createPinchColorData(true);
  curSelectColor->colorValue = colorString;
  TryColor(colorString, ColorSource::CSColorWheel);
}

void PinchPanelForm::TryColor(const std::string& color, ColorSource source) {
  // The presenter is chosen by the clone's gender, not by the one on show, so the colour reaches
  // the outfit on which the trial began.
  if (beforeTrialColor_)
    _procedurePinch->PresentOf(beforeTrialColor_->gender)
        .Recolor(*beforeTrialColor_, color, source);
}

void PinchPanelForm::GiveUpTrialColor() {
  // The clone is cleared first, so whatever Recolor sets off already finds the trial over. A
  // second call does nothing.
  const auto before = std::exchange(beforeTrialColor_, nullptr);
  if (before)
    _procedurePinch->PresentOf(before->gender)
        .Recolor(*before, before->decColor, before->colorSource);
}

void PinchPanelForm::OnColorCloseButtonClick() { UpdateItemsByNode(); }

void PinchPanelForm::OnColorSaveButtonClick() {
  // Dropping the clone is what keeps the colour, as GiveUpTrialColor then has nothing to restore.
  // It must come before the items are updated. If nothing was picked, the clone stays and the
  // trial can still be undone.
  if (curSelectColor) beforeTrialColor_ = nullptr;
  untouchedSinceSave_ = false;
  tappedItem_ = 0;
  UpdateItemsByNode();
}

void PinchPanelForm::OnColorBuyCustomClick() {
  if (isBuyCustomColor || !CanSave(ownGender_)) return;
  // The offer shows no price then, and the back-end would charge one all the same.
  const std::optional<int> price = CustomColorPrice();
  if (!price) {
    MetaCommon::ShowTip(GameEntry::Localized("Service_Error"));
    // Asks for the offer again, so that a later tap may find a price.
    return getIsCustomColorFree();
  }
  _procedurePinch->Cashier().UnlockCustomColor(*price,
                                               WhileAlive(&PinchPanelForm::OnCustomColorBought));
}

void PinchPanelForm::OnCustomColorBought() {
  // This sets isBuyCustomColor, which the next call reads to replace the offer by the wheel; the
  // other way round the offer would stay up.
  MarkPurchases();
  if (m_ColorCustomGoldBuyGroup->ActiveSelf()) showAndHideCustomColorGroup(true);
  ReportColor(ORH_Hierarchy_5, ORN_ColorCustomSuccess, 1, -1);
}

void PinchPanelForm::showAndHideCustomColorGroup(bool isShow) {
  // One of three views is active: the card list when isShow is false, the wheel when it is true
  // and the colour is unlocked, and the offer when it is true and the colour is locked.
  itemGroup->Object().SetActive(!isShow);
  m_ColorCustomGroup->SetActive(isShow && isBuyCustomColor);
  m_ColorCustomGoldBuyGroup->SetActive(isShow && !isBuyCustomColor);
  m_GroupTransform->SetBottomOffset(isBuyCustomColor ? kBottomLayoutHeight : 0);
  ShowCustomColorPrice();
  // Going back to the list leaves the bottom bar as it is; that is up to the caller.
  if (!isShow) return;
  showAndHideBottomLayout(isBuyCustomColor, false);
  m_ColorCustomGroup_->setCurColor(buyCurColor);
}

// The offer shows a price only once the back-end has named it; until then the price's row, coin
// and all, stays hidden.
void PinchPanelForm::ShowCustomColorPrice() {
  const std::optional<int> price = CustomColorPrice();
  if (SceneObject* row = m_ColorBuyGoldTV->Object().Parent()) row->SetActive(price.has_value());
  if (price) m_ColorBuyGoldTV->text = std::to_string(*price);
}

std::optional<int> PinchPanelForm::CustomColorPrice() const {
  // No reply yet and a reply without a known price look the same to the callers: no price is shown
  // and no purchase starts.
  return buyCustomColorResult ? buyCustomColorResult->KnownPrice() : std::nullopt;
}

// The flags run in opposite senses: (true, true) shows the bar without its save part, (true,
// false) shows both.
void PinchPanelForm::showAndHideBottomLayout(bool isShowLayout, bool isHideSave) {
  m_ColorBottomLayout->SetActive(isShowLayout);
  m_ColorSaveLayout->SetActive(!isHideSave);
}

void PinchPanelForm::ReportColor(OutReportHierarchy level, OutReportBtn button, int subIndex,
                                 int colorIndex) const {
  GameEntry::NativeHandle().ReportToNative(
      level, GetPosition(), button, OutReportFuncPanel::ORFP_Color, 0, "", subIndex, colorIndex);
}

}  // namespace corvane

// What the shown outfit costs, and paying for it.

#include <algorithm>
#include <set>

#include "avatar/character_buff.h"
#include "editor/outfit_lists.h"
#include "editor/pinch_panel_form.h"
#include "editor/procedure_pinch.h"
#include "ui/meta_common_ui.h"
#include "ui/ui_extension.h"

namespace corvane {
namespace {

// Works out what the outfit on show still costs, collects the payment and cleans up what stays
// unpaid. Dues is the common source for the payment list, the save button's caption and
// TakeOffUnpaid. AskForPayment pays a single entry at once; for more it remembers the full outfit
// and opens a form, whose ticks UpdatePaySelectItem replays on that outfit. A payment ends in
// OnPayForDecorations, which first records the purchase and then saves.
bool Lists(const PinchPayList& entries, bool isColor, int id) {
  return std::ranges::any_of(
      entries, [=](const auto& entry) { return entry.isColor() == isColor && entry.Id() == id; });
}

// The copies are separate objects, so changes made to a payment list do not reach the catalogue's
// items.
DecorationList CloneItems(const DecorationList& items) {
  DecorationList copies;
  for (const auto& item : items) copies.push_back(item->clone());
  return copies;
}

}  // namespace

OutfitDues PinchPanelForm::Dues(const PinchShopPresent& presenter) const {
  // Empty dues here mean "not known yet", not "free". CanSave therefore asks for the catalogue and
  // a loaded outfit by itself.
  if (!_panelData || !presenter.IsLoaded()) return {};
  // The last flag becomes true only when the offer has arrived and the custom colour is still
  // locked; before the reply it is false.
  const ShopOffer offer{*_panelData, pinchColorDatas, buyCustomColorResult && !isBuyCustomColor};
  return CollectDues(offer, presenter, background_);
}

void PinchPanelForm::GetPaymentItems(DecorationList& value, ColorList& colorValue) const {
  OutfitDues dues = Dues(GetPresent());
  value = CloneItems(dues.items);
  colorValue = std::move(dues.colors);
}

void PinchPanelForm::GetBuffNotOwnedItems(DecorationList& value) const {
  // Kept apart from the payable items because OnDressupAndPinchSave refuses to go on while there
  // is even one of these.
  value = CloneItems(Dues(GetPresent()).lockedBuffs);
}

void PinchPanelForm::TakeOffUnpaid(PinchShopPresent& presenter, const PinchPayList& except) {
  // What comes back when an item goes may be an unpaid try-on too.
  std::set<int> takenOff;
  // Repeats until a pass takes nothing off. Say item 7 is unpaid and its removal brings back 5,
  // also unpaid: the first pass removes 7, the second 5, and the third finds nothing and ends the
  // loop.
  for (bool again = true; std::exchange(again, false);) {
    OutfitDues dues = Dues(presenter);
    dues.items.insert(dues.items.end(), dues.lockedBuffs.begin(), dues.lockedBuffs.end());
    for (const auto& item : dues.items) {
      // Each id is taken off at most once, which guarantees an end even if an item keeps coming
      // back. Ids in except stay on.
      if (Lists(except, false, item->nid) || !takenOff.insert(item->nid).second) continue;
      // The background is not part of the presenter's outfit, so it goes back to the saved one
      // instead.
      item->nid == background_ ? ChooseBackground(savedBackground_) : presenter.TakeOff(item->nid);
      again = true;
    }
  }
  // Counted anew, since the colours of items that have just gone should no longer be looked at.
  const OutfitDues dues = Dues(presenter);
  for (const auto& card : dues.colors) {
    if (!Lists(except, true, card->colorId))
      presenter.RestoreSavedColor(card->faceType, card->subFaceType);
  }
  // Unlike the cards above, these are restored whatever except lists.
  for (const auto& entry : dues.lockedColors)
    presenter.RestoreSavedColor(entry->NodeType, entry->subNodeType);
  Reconcile();
}

void PinchPanelForm::AskForPayment(const DecorationList& decs, const ColorList& colors) {
  if (HasPaymentForm()) return;
  // A list made now could name what the purchase under way is about to buy.
  if (_procedurePinch->Cashier().IsBusy()) return MetaCommon::showToast("", false, 3);
  const auto formData = std::make_shared<PinchPaymentFormData>();
  for (const auto& item : decs) formData->decItems.push_back({item});
  for (const auto& card : colors) formData->decItems.push_back({card});
  formData->paymentDecsAction = WhileAlive(&PinchPanelForm::OnPayForDecorations);
  formData->pinchPanelForm = this;
  // A single entry needs no ticking, so it goes straight to payment and the remembered outfit
  // below is left untouched.
  if (formData->decItems.size() == 1) return Payment(formData, formData->decItems);

  // UpdatePaySelectItem starts from this copy, so an item that was unticked can come back when it
  // is ticked again.
  allTicked_ = CloneEntries(GetPresent().CurrentShowList);
  allTickedBackground_ = background_;
  if (Source() == PinchSource::MySpace) {
    _pinchSmallPaymentFormId =
        UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::PinchSmallPaymentForm, formData);
  } else if (Source() == PinchSource::NightClub) {
    paymentFormId_ = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::PinchPaymentForm, formData);
  }
  _procedurePinch->MoveCameraToType(Constant::NodeType::BODY);
}

bool PinchPanelForm::HasPaymentForm() const {
  const auto exists = [](std::optional<int> id) {
    // The ids are kept after a form has gone, so an id alone proves nothing. A form that is still
    // loading counts, or a quick second tap would open another.
    return id && (GameEntry::UI().Find(*id) || GameEntry::UI().IsLoading(*id));
  };
  return exists(_pinchSmallPaymentFormId) || exists(paymentFormId_);
}

// Without a fade, during which the form would still take a tap on its pay button.
void PinchPanelForm::ClosePaymentForms() {
  for (const std::optional<int> id : {_pinchSmallPaymentFormId, paymentFormId_}) {
    if (id) GameEntry::UI().Close(*id);
  }
}

void PinchPanelForm::UpdatePaySelectItem(const PinchPaymentFormData& formData) {
  tappedItem_ = 0;
  // Puts on everything first and then removes what is not ticked. With 11 and 12 unpaid, unticking
  // 12 wears both and takes 12 off; ticking it again wears both and spares both.
  GetPresent().Wear(allTicked_);
  if (background_ != allTickedBackground_) ChooseBackground(allTickedBackground_);
  TakeOffUnpaid(GetPresent(), formData.TickedItems());
  refreshColorDiscButtonShowAndHide(isHaveSelect());
}

void PinchPanelForm::OnPaymentPanelClose() {
  if (_currentFunctionType == FunctionType::FT_Pinch)
    _procedurePinch->MoveCameraToType(Constant::NodeType::Makeup);
}

void PinchPanelForm::Payment(const std::shared_ptr<PinchPaymentFormData>& formData,
                             const PinchPayList& entries, std::function<void()> then) {
  if (!CanSave(ownGender_)) return;
  // The captures are copies, because the references may be gone when the reply arrives. The
  // handler gets the entries as they were when the payment began.
  const auto onReply = [=, this](const PayResponse& reply) {
    const bool boughtBuff = std::ranges::any_of(
        entries, [](const auto& entry) { return !entry.isColor() && IsBuff(entry.Decoration()); });
    if (boughtBuff && !reply.buffinfo.empty() && Badge()) Badge()->ShowBuff();
    if (formData->paymentDecsAction) formData->paymentDecsAction(entries);
    if (then) then();
  };
  _procedurePinch->Cashier().Pay(entries, WhileAlive(onReply));
}

void PinchPanelForm::OnPayForDecorations(const PinchPayList& items) {
  if (items.empty()) return;
  // The purchase must be recorded before the save: SaveOnceSettled gives up while dues remain, and
  // the bought items would still count as due.
  MarkPurchases();
  UpdateItemsByNode();
  // The user may have gone on meanwhile. What has been tried on since is neither paid for nor
  // saved, and a preview is not theirs to keep yet.
  if (!_currentHistoryItem && _priviewGender == ownGender_)
    SaveShownOutfit(FunctionType::FT_Dressup);
  _procedurePinch->MoveCameraToType(Constant::NodeType::BODY);
}

void PinchPanelForm::OnEarlierPurchaseSettled() {
  // An open form may list what this purchase has already bought, so it goes before the purchases
  // are marked.
  ClosePaymentForms();
  MarkPurchases();
  UpdateItemsByNode();
}

// Can be repeated freely, and has to be after each purchase and each new set of cards. Without a
// catalogue only the cards and the custom colour are brought up to date.
void PinchPanelForm::MarkPurchases() {
  const PinchCashier& cashier = _procedurePinch->Cashier();
  if (_panelData) cashier.MarkOwned(*_panelData);
  cashier.MarkOwned(pinchColorDatas);
  isBuyCustomColor |= cashier.HasUnlockedCustomColor();
}

}  // namespace corvane

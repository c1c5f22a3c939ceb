// The save button's three saves, and the gate that they all pass.

#include <algorithm>

#include "avatar/character_shop.h"
#include "editor/outfit_lists.h"
#include "editor/pinch_panel_form.h"
#include "editor/procedure_pinch.h"
#include "editor/widgets/pinch_history_scroll_list.h"
#include "engine/scene/scene_object.h"
#include "shell/core/user_account.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

using enum FunctionType;

bool Offers(const ShopPanelResponse& catalogue, UserGender gender, int id) {
  return std::ranges::any_of(catalogue.panels, [=](const auto& panel) {
    return std::ranges::count(NodesFor(*panel, gender), id, &DecorationItem::nid) > 0;
  });
}

}  // namespace

void PinchPanelForm::OnSaveClick() {
  if (!AvatarOf(_priviewGender)) return;
  if (IsOnCatalogueTab()) OnDressupAndPinchSave();
  if (_currentFunctionType == FT_Sex) OnSexSave();
  if (_currentFunctionType == FT_History) OnHistorySave();
  ReportButton(OutReportBtn::ORN_Save);
}

void PinchPanelForm::OnDressupAndPinchSave() {
  if (!CanSave(ownGender_)) return;
  DecorationList decs;
  DecorationList buffs;
  ColorList colors;
  GetPaymentItems(decs, colors);
  GetBuffNotOwnedItems(buffs);
  if (!buffs.empty()) return MetaCommon::ShowTip(GameEntry::Localized("Pay_Failed"));
  if (!decs.empty() || !colors.empty()) return AskForPayment(decs, colors);
  SaveShownOutfit(_currentFunctionType);
}

void PinchPanelForm::OnSexSave() {
  if (_priviewGender != ownGender_) SaveShownOutfit(FT_Sex);
}

void PinchPanelForm::OnHistorySave() {
  if (_currentHistoryItem) SaveShownOutfit(FT_History);
}

// Without the catalogue nothing is known of prices, and without the outfit a save would replace it
// by an empty one.
bool PinchPanelForm::CanSave(UserGender gender) const {
  const PinchShopPresent& presenter = _procedurePinch->PresentOf(gender);
  const CurrentUser& user = SignedInUser();
  return _panelData && AvatarOf(gender) && presenter.IsLoaded() && presenter.Gender() == gender &&
         user.uid() == uid_ && user.gender() == ownGender_;
}

void PinchPanelForm::SaveShownOutfit(FunctionType tab) {
  if (!CanSave(_priviewGender)) return;
  if (tab == FT_Sex || tab == FT_History) {
    // These tabs cannot ask for a payment.
    if (!Offers(*_panelData, _priviewGender, background_)) ChooseBackground(savedBackground_);
    TakeOffUnpaid(_procedurePinch->PresentOf(_priviewGender));
  }
  StopRoutine(waitingSave_);
  waitingSave_ = StartRoutine(SaveOnceSettled(tab, _priviewGender));
}

// The picture has to show the outfit, so the save waits for parts that are still on their way. It
// lapses when the user changes what is shown meanwhile.
Routine PinchPanelForm::SaveOnceSettled(FunctionType tab, UserGender gender) {
  PinchShopPresent& presenter = _procedurePinch->PresentOf(gender);
  const PinchSelectList asked = CloneEntries(presenter.CurrentShowList);
  const int background = background_;
  const auto stillShown = [&] {
    return CanSave(gender) && _priviewGender == gender && background_ == background &&
           !beforeTrialColor_ && (tab == FT_History) == (_currentHistoryItem != nullptr) &&
           LookAlike(asked, presenter.CurrentShowList);
  };
  for (bool first = true; stillShown() && Dues(presenter).Empty(); first = false) {
    if (AvatarOf(gender)->IsSettled()) co_return CommitSave(tab, presenter);
    if (first) MetaCommon::showToast("", true, 3);
    co_await NextFrame{};
  }
}

void PinchPanelForm::CommitSave(FunctionType tab, PinchShopPresent& presenter) {
  if (tab == FT_Dressup || tab == FT_Pinch)
    AvatarOf(presenter.Gender())->Object().SetLocalEuler({0, 180, 0});
  const std::optional<Bytes> picture = _procedurePinch->CaptureImageForCamera();
  if (!picture) return MetaCommon::ShowTip(GameEntry::Localized("Service_Error"));
  const auto ended = presenter.Gender() == ownGender_ ? &PinchPanelForm::OnSaveEnded
                                                      : &PinchPanelForm::OnUpdateWearingData;
  presenter.UpLoadWearing(*picture, GetBackgroundImageID(), _procedurePinch->pinchSourceData->vid,
                          WhileAlive(ended));
  historyScrollList->setNeedsRefreshData();
  _currentHistoryItem = nullptr;
  FollowUserGender();
  Reconcile();
}

void PinchPanelForm::OnUpdateWearingData(const std::string& wearing) {
  OnSaveEnded(wearing);
  if (!beforeTrialColor_) UpdateItemsByNode();
}

void PinchPanelForm::OnSaveEnded(const std::string& wearing) {
  FollowUserGender();
  const auto outfit = UserWearingData::FromJson(wearing);
  // The visit took such a save for the stored outfit; when it fails, what is stored is unknown.
  if (std::exchange(wearsSaveUnderWay_, false) && !outfit) storedGender_ = std::nullopt;
  if (!outfit) {
    if (!_currentHistoryItem) historyScrollList->ResetData();
    return Reconcile();
  }
  storedGender_ = _procedurePinch->Uploader().StoredGender();
  _procedurePinch->PresentOf(*storedGender_).SetSaved(*outfit);
  savedBackground_ = outfit->bgImageID;
  untouchedSinceSave_ = true;
  historyScrollList->setNeedsRefreshData();
  UpdateSelecteStatus(*outfit);
}

// A save changes the user's gender when it starts, and again when it fails.
void PinchPanelForm::FollowUserGender() {
  if (std::exchange(ownGender_, SignedInUser().gender()) == SignedInUser().gender()) return;
  if (_priviewGender != ownGender_) RecoverAvatarIfNeeded();
  ResetGenderList();
  ShowSubNodes();
  UpdateItemsByNode();
}

bool PinchPanelForm::IsShownOutfitStored() const {
  const PinchShopPresent& presenter = GetPresent();
  return !_procedurePinch->Uploader().IsSaving() && storedGender_ == ownGender_ &&
         background_ == savedBackground_ &&
         (!presenter.IsLoaded() || LookAlike(presenter.CurrentShowList, presenter.SavedList()));
}

}  // namespace corvane

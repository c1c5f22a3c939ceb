// The panel's previews: of the other gender, of an outfit from the history, and of a background.

#include "data/asset_utility.h"
#include "data/dynamic_res_mgr_component.h"
#include "data/rows.h"
#include "data/tables.h"
#include "editor/pinch_panel_form.h"
#include "editor/procedure_pinch.h"
#include "editor/widgets/pinch_history_scroll_list.h"
#include "editor/widgets/pinch_sex_group.h"
#include "engine/gfx/texture.h"
#include "engine/scene/scene_object.h"
#include "shell/core/user_account.h"
#include "ui/select_image_button.h"

namespace corvane {

// Changes what is shown without saving it: the gender, an outfit from the history or the
// background. Gender and history both go through OnSexSelected, which sets _priviewGender and
// leaves ownGender_ alone. A history entry also replaces a presenter's outfit, so
// EndHistoryPreview has to put the saved lists back. A background counts as chosen at once through
// background_, while shownBackground_ follows when its picture arrives.
void PinchPanelForm::ConfigSexPanelCallback() {
  if (auto* list = sexPanelGroup->GetInChildren<PinchSexGroup>())
    list->m_SexItemClickAction = WhileAlive(&PinchPanelForm::onSexSelectedClick);
}

void PinchPanelForm::SetSexButtonStyle(UserGender gender) {
  sexButton->SetStyleIndex(gender == UserGender::Male ? 0 : 1);
}

void PinchPanelForm::onSexSelectedClick(UserGender gender) {
  OnSexSelected(gender);
  // The report counts the other way round from the button's style: male is 1 here and 0 in
  // SetSexButtonStyle.
  ReportEntry(OutReportBtn::ORN_Sex, OutReportFuncPanel::ORFP_Sex,
              gender == UserGender::Male ? 1 : 0);
}

void PinchPanelForm::OnSexSelected(UserGender gender) {
  _priviewGender = gender;
  if (PinchGame* game = _procedurePinch->GetPinchGame()) game->GenderPreview(gender);
  SetSexButtonStyle(gender);
  // An open form lists the dues of the outfit shown before the switch.
  ClosePaymentForms();
  _procedurePinch->ChangeCameraGender(gender);
}

void PinchPanelForm::ResetGenderList() {
  if (auto* list = sexPanelGroup->GetInChildren<PinchSexGroup>()) list->ResetGender();
}

void PinchPanelForm::OnHistorySelected(const std::shared_ptr<WearingData>& entry) {
  // The earlier preview ends first, so a new entry is put on over the saved outfits and not over
  // another entry's.
  EndHistoryPreview();
  if (entry->isSelected) {
    _currentHistoryItem = entry;
    // Must come before the outfit is put on, because the presenter is looked up by the
    // _priviewGender set here.
    OnSexSelected(entry->GetGender(UserGender::Famale));
    if (const auto outfit = UserWearingData::FromJson(entry->GetWearingData())) {
      _procedurePinch->PresentOf(_priviewGender).ResetWearing(*outfit);
    }
  } else {
    OnSexSelected(SignedInUser().gender());
  }
  ReportEntry(OutReportBtn::ORN_History, OutReportFuncPanel::ORFP_History, entry->index);
}

void PinchPanelForm::EndHistoryPreview() {
  // Does nothing when no preview is running. Otherwise both presenters are restored, as the entry
  // may have been for either gender.
  if (!std::exchange(_currentHistoryItem, nullptr)) return;
  for (PinchShopPresent* presenter : {&GetPresent(), &_procedurePinch->GetOtherPresent()})
    presenter->Wear(presenter->SavedList());
}

void PinchPanelForm::RecoverAvatarIfNeeded() {
  OnSexSelected(SignedInUser().gender());
  ResetGenderList();
  EndHistoryPreview();
  historyScrollList->ResetData();
}

void PinchPanelForm::ChooseBackground(int id) {
  // The choice counts for dues and saves from here on, even where no picture is loaded for it.
  background_ = id;
  const DRCharacterDec* row = FindRow<DRCharacterDec>(id);
  if (row && Source() != PinchSource::NightClub) ChangeBackground(row->AssetName);
}

void PinchPanelForm::ChangeBackground(const std::string& assetName) {
  // Retires the handlers of the load before, also when the new picture is cached. Otherwise, after
  // a tap on a slow picture and then on a cached one, the slow one would arrive last and replace
  // it. The new handlers must be guarded after this line.
  backgroundLoad_.Renew();
  if (const auto* cached = GameEntry::DynamicResMgr().Find(assetName))
    return ShowBackground(cached->asset);
  AssetHandlers handlers;
  handlers.loaded = backgroundLoad_.Guard(
      [this](const auto& /*path*/, const auto& asset, auto&&...) { OnLoadResourceSuccess(asset); });
  handlers.failed = backgroundLoad_.Guard([this](auto&&...) { OnBackgroundFailed(); });
  GameEntry::Resource().LoadAsset(
      AssetUtility::GetTextureAsset(assetName, "Shop/Background", AssetUtility::kUpdateOnUse),
      std::move(handlers), {}, AssetTypeOf<Texture>());
}

void PinchPanelForm::OnLoadResourceSuccess(const std::shared_ptr<Asset>& asset) {
  GameEntry::DynamicResMgr().AddToLoadList(asset->name, asset);
  ShowBackground(asset);
}

void PinchPanelForm::ShowBackground(const std::shared_ptr<Asset>& asset) {
  // background_ is the right id for this picture, since handlers from earlier choices have been
  // retired.
  shownBackground_ = background_;
  _procedurePinch->ChangeBackGround(std::dynamic_pointer_cast<Texture>(asset));
}

// Nobody should pay for, or save, a picture that they have not seen. The saved one always counts.
void PinchPanelForm::OnBackgroundFailed() {
  if (background_ == savedBackground_) return;
  // No reload is needed, as that picture is still up. With 4 saved, 6 shown and 9 failing, the
  // choice returns to 6.
  background_ = shownBackground_;
  ClosePaymentForms();
  Reconcile();
}

}  // namespace corvane

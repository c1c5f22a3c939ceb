/*
 * Runs the broadcast scene: it requests the user's live avatar, drives its face from the host's
 * data and lays gift forms over it. Entering starts the preload, the avatar and the live form side
 * by side, and the handlers test for whatever has not arrived. giftFormOfStage_ holds the gifts in
 * progress, and ShowAvatarUnlessGifts derives from it whether the avatar and the zoom slider are
 * visible. It therefore has to run after each change to the map and once the avatar has loaded.
 */
#include "shows/procedure_live_broadcast.h"

#include <utility>

#include "avatar/character_extension.h"
#include "avatar/character_live.h"
#include "avatar/entity_extension.h"
#include "data/dynamic_res_mgr_component.h"
#include "data/preload_res.h"
#include "shell/core/user_account.h"
#include "shell/link/native_handle_component.h"
#include "shows/live_boardcast_form.h"
#include "shows/live_broadcast.h"
#include "shows/live_gift_form.h"
#include "ui/ui_extension.h"

namespace corvane {

void ProcedureLiveBroadcast::OnEnter() {
  ProcedureBase::OnEnter();
  Listen(&ProcedureLiveBroadcast::OnShowEntitySuccess);
  // The scene may have started before the outfit reply told the user's gender.
  if (LiveBroadcast* scene = LiveBroadcast::GetInstence()) scene->ResetCamera();
  OpenPreloadForm();
  RequestAvatar();
  _liveFormId = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::LiveBoardcastForm, this);
}

void ProcedureLiveBroadcast::OnLeave(bool shuttingDown) {
  ProcedureBase::OnLeave(shuttingDown);
  // The map is emptied before the forms are dismissed, so no ended callback can erase from the map
  // that is being walked.
  for (const auto& [stage, formId] : std::exchange(giftFormOfStage_, {})) DismissForm(formId);
  GameEntry::Entity().Hide(avatarId_);
  GameEntry::DynamicResMgr().ReleaseAll();
  if (preloadFormId_) GameEntry::UI().Close(*preloadFormId_);
  DismissForm(_liveFormId);
  _myCharacter = nullptr;
  _liveForm = nullptr;
}

void ProcedureLiveBroadcast::OpenPreloadForm() {
  // Any gender other than Famale preloads the male set.
  const auto data =
      std::make_shared<LoadResBaseFormData>(SignedInUser().gender() == UserGender::Famale
                                                ? Constant::PreLoadRes::CommonFemaleCharacterBSRes()
                                                : Constant::PreLoadRes::CommonMaleCharacterBSRes());
  // The host hears that the scene is loaded when the preload completes, not on entering.
  data->loadedComplete = [] {
    GameEntry::NativeHandle().SceneDidLoaded(InSceneType::IMT_LiveBrardcast);
  };
  preloadFormId_ = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::LoadResForm, data);
}

void ProcedureLiveBroadcast::RequestAvatar() {
  CharacterExtension::MainShowData request;
  // The id is kept from the moment of the request, so OnLeave can name the entity even if it was
  // never shown.
  request.EntityId = avatarId_ = EntityExtension::GenerateEntityId();
  request.useBSModel = true;
  request.countryCode = SignedInUser().countryCode;
  request.visit = Visit();
  CharacterExtension::ShowLiveCharacter(request,
                                        WhileAlive(&ProcedureLiveBroadcast::OnWearingDataFetched));
}

void ProcedureLiveBroadcast::OnWearingDataFetched(const std::shared_ptr<UserWearingData>& outfit) {
  _userWearingData = outfit;
  LiveBroadcast* scene = LiveBroadcast::GetInstence();
  if (outfit && scene) scene->SetCameraImage(outfit->bgImageID);
}

void ProcedureLiveBroadcast::OnShowEntitySuccess(const EntityShown& event) {
  // Picked by type, so other entities shown during the broadcast, such as a gift's, pass by here.
  auto* character = dynamic_cast<CharacterLive*>(&event.entity);
  if (!character) return;
  _myCharacter = character;
  // An avatar that finishes loading during a gift must be hidden at once, and this call sees to
  // it.
  character->firstLoadFinished = WhileAlive(&ProcedureLiveBroadcast::ShowAvatarUnlessGifts);
  if (LiveBroadcast* scene = LiveBroadcast::GetInstence()) scene->SetCharacterLive(*character);
}

void ProcedureLiveBroadcast::OpenUIFormSuccess(const FormOpened& event) {
  if (auto* form = dynamic_cast<LiveBoardcastForm*>(&event.form)) _liveForm = form;
}

void ProcedureLiveBroadcast::OpenUIFormFail(const FormOpenFailed& event) {
  LiveGiftForm::OnOpenFailed(event);
}

void ProcedureLiveBroadcast::OnReceiveBlendShapeData(std::string_view bsJson) {
  // Face data that comes before the avatar is dropped, not stored. An empty text is ignored
  // instead of being parsed.
  if (!_myCharacter || bsJson.empty()) return;
  _myCharacter->ShapeCharacterByTransfromData(ReadFaceFrame(bsJson));
}

void ProcedureLiveBroadcast::OnStartLive() {
  // Without an avatar the whole call is dropped, the end of the guide included.
  if (!_myCharacter) return;
  _myCharacter->ResetCharacterRotation();
  _myCharacter->rolateEnable = false;
  if (_liveForm) _liveForm->EndGuide();
}

void ProcedureLiveBroadcast::ShowUI(int /*uIFormId*/, const HostMessage& dictionary) {
  if (_liveForm) _liveForm->OpenGiftUIForm(&dictionary);
}

// Each gift gets a stage of its own: with stages 0 and 1 taken, a gift that asks for 0 plays on 2.
// The new number is written back into the gift before its form opens.
void ProcedureLiveBroadcast::PlayGift(const std::shared_ptr<LiveGiftFormData>& gift) {
  while (giftFormOfStage_.contains(gift->stage)) ++gift->stage;
  const std::optional<int> formId = LiveGiftForm::Open(gift);
  // A gift that could not be opened is not entered in the map, so the live avatar stays visible.
  if (!formId) return;
  giftFormOfStage_[gift->stage] = *formId;
  // The stage is captured by value. Capturing the gift itself would make it own a callback that
  // owns the gift, and it would never be freed.
  gift->ended = WhileCurrent([this, stage = gift->stage] {
    giftFormOfStage_.erase(stage);
    ShowAvatarUnlessGifts();
  });
  // The avatar disappears as soon as the gift's form is requested, not when its animation starts.
  ShowAvatarUnlessGifts();
}

void ProcedureLiveBroadcast::ShowAvatarUnlessGifts() {
  const bool shown = giftFormOfStage_.empty();
  if (_liveForm) _liveForm->ShowZoom(shown);
  // An avatar that is not loaded yet is left alone; its firstLoadFinished callback comes back
  // here.
  if (_myCharacter && _myCharacter->GetFirstLoadFinish())
    _myCharacter->Object().SetLocalScale(Vec3(shown ? 1 : 0));
}

}  // namespace corvane

/*
 * Runs a gift from opening to closing. `OnOpen` builds a stage and requests the entities,
 * `OnUpdate` waits until `sceneEntityList` is empty and then starts the animation once, and the
 * completion event of an avatar ends the gift. Failures on the way go through `Abort`. Both
 * outcomes meet in `End`, which acts once, and `Report` is silent from then on, so the host gets a
 * single final state.
 */
#include "shows/live_gift_form.h"

#include <utility>

#include "avatar/character_gift.h"
#include "avatar/gift_events.h"
#include "avatar/main_camera.h"
#include "avatar/scene_effect.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "shell/link/native_handle_component.h"
#include "ui/ui_extension.h"

namespace corvane {
namespace {

constexpr float kAvatarScale = 0.5f;
constexpr Vec3 kStageSpacing{0, -200, 0};

void SendState(const LiveGiftFormData& gift, GiftState state) {
  GameEntry::NativeHandle().ToNativeGiftState(state, gift.actionId);
}

// An unknown gender on either side gives false, as does a pair of the same gender.
bool AreManAndWoman(UserGender a, UserGender b) {
  using enum UserGender;
  return (a == Male && b == Famale) || (a == Famale && b == Male);
}

}  // namespace

// On a refusal `ended` does not run; the caller learns of it from the empty result. A failure
// after that reaches `OnOpenFailed`, which does run it.
std::optional<int> LiveGiftForm::Open(const std::shared_ptr<LiveGiftFormData>& gift) {
  const auto serialId = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::LiveGiftForm, gift);
  if (!serialId) SendState(*gift, GiftState::GT_Error);
  return serialId;
}

void LiveGiftForm::OnOpenFailed(const FormOpenFailed& event) {
  const auto gift = event.userData.As<LiveGiftFormData>();
  if (!gift) return;
  SendState(*gift, GiftState::GT_Error);
  if (gift->ended) gift->ended();
}

void LiveGiftForm::Describe(Fields& fields) {
  ShowForm::Describe(fields);
  fields.Add("isCameraCapture", isCameraCapture);
}

void LiveGiftForm::OnInit(const UserData& userData) {
  ShowForm::OnInit(userData);
  LogInfo("jox OnInit");
}

void LiveGiftForm::OnOpen(const UserData& userData) {
  ShowForm::OnOpen(userData);
  LogInfo("jox  OnOpen");
  _formGiftData = userData.As<LiveGiftFormData>();
  if (!_formGiftData) Fail("the gift form opens with a LiveGiftFormData");
  // Sent before anything is requested, so the host hears of the start ahead of an error from
  // loading.
  Report(GiftState::GT_Start);

  // Filled before the requests, because an empty list counts as loaded. Both avatar keys have the
  // same text, so the list holds that text twice, one entry for each avatar.
  sceneEntityList = {EntityKey::mainCamera, EntityKey::anchorCharacter, EntityKey::giverCharacter};
  stage_ = SceneObject::Create("GiftStage");
  // Stage 2, for example, lies at y = -400.
  stage_->SetLocalPosition(kStageSpacing * static_cast<float>(_formGiftData->stage));
  // The listeners are in place before the requests, or a result that arrives at once would be
  // missed.
  Listen(&LiveGiftForm::OnAnimCompete);
  Listen(&LiveGiftForm::OnAnimPlayKEvent);
  Listen(&LiveGiftForm::OnShowEntityFailure);
  Listen(&LiveGiftForm::OnShowEntitySuccess);
  const auto request = [this] {
    ShowCamera();
    ShowEffect();
  };
  if (!RunGuarded("loading a gift", request)) Abort();
}

void LiveGiftForm::OnUpdate(float seconds, float unscaledSeconds) {
  ShowForm::OnUpdate(seconds, unscaledSeconds);
  if (!stage_) return;  // It is fading out.
  if (!isLoadFinish && CheckEntityLoadFinish()) {
    // Set before the attempt, so a start that fails is not tried again in the next frame.
    isLoadFinish = true;
    if (!RunGuarded("starting a gift", [this] { PlayAnim(); })) return Abort();
  }
  if (isCameraCapture) CameraCapture();
}

void LiveGiftForm::CameraCapture() {
  LogInfo("jox CameraCapture");
  if (_mainCamera) StartRoutine(_mainCamera->CaptureImageForCamera());
}

void LiveGiftForm::PlayAnim() {
  SetEntityPos(*_anchorCharacter, *pose_);
  SetEntityPos(*_giverCharacter, *pose_);

  int anchorAction = pose_->AnchorActionId, giverAction = pose_->GiverActionId;
  // 0 means that the pose has no extra action. With anchor action 11, giver action 12 and extra
  // action 13, a man and a woman both run 13, while two women run 11 and 12.
  if (pose_->ExtraActionId != 0) {
    const UserGender anchor = _anchorCharacter->EntityData->Gender;
    const UserGender giver = _giverCharacter->EntityData->Gender;
    LogInfo("jox主播 性别: {}", static_cast<int>(anchor));
    LogInfo("jox送礼 性别: {}", static_cast<int>(giver));
    if (AreManAndWoman(anchor, giver)) {
      LogInfo("jox  统一使用额外动作id");
      anchorAction = giverAction = pose_->ExtraActionId;
    }
  }
  _anchorCharacter->CharacterAnimation.RunAnimation(anchorAction);
  _giverCharacter->CharacterAnimation.RunAnimation(giverAction);
  _mainCamera->PlayCameraAnim(pose_->CameraAnimId);
  // The camera enabled last draws over the others of its order: the newest gift covers the older.
  _mainCamera->cameraCom->SetEnabled(true);
  // Comes last, so a start that throws above reports an error without having claimed to play.
  Report(GiftState::GT_Playing);
}

// The entity id tells which half of the row applies. Of the row's rotation just the y angle is
// used.
void LiveGiftForm::SetEntityPos(CharacterGift& avatar, const DRGiftPose& row) const {
  const bool isAnchor = avatar.Id() == anchorId_;
  const float yaw = (isAnchor ? row.AnchorRotation : row.GiverRotation).y;
  avatar.Object().SetLocalTransform(isAnchor ? row.AnchorPos : row.GiverPos, AngleAxis(yaw, kUp),
                                    Vec3(kAvatarScale));
}

// Gifts can overlap, and their avatars raise the same events, so each form has to pick out its
// own.
bool LiveGiftForm::IsOwnAvatar(const SceneObject& object) const {
  const auto* avatar = object.Get<CharacterGift>();
  return avatar && Owns(avatar->Id());
}

void LiveGiftForm::OnAnimPlayKEvent(const AnimOnPlayKEvent& event) {
  if (!IsOwnAvatar(event.sender)) return;
  LogInfo("jox OnAnimPlayKEvent {}", event.sender.name);
  for (const Ref<SceneEffect>& effect : sceneEffects) {
    // Every effect with the event's id plays; a reference whose effect is gone is skipped.
    if (effect && effect->effectData->effectId == event.effectId) effect->Play();
  }
}

void LiveGiftForm::OnAnimCompete(const AnimOnCompeteEvent& event) {
  if (!IsOwnAvatar(event.sender)) return;
  LogInfo("jox LiveGiftForm OnAnimCompete ");
  // Both avatars may finish, and the first one completes the gift; the other's event stops here.
  if (std::exchange(isPlayCompete, true)) return;
  Report(GiftState::GT_Complete);
  End();
}

void LiveGiftForm::Report(GiftState state) const {
  if (!ended_) SendState(*_formGiftData, state);
}

void LiveGiftForm::Abort() {
  // The report has to precede `End`, which sets the flag that silences it.
  Report(GiftState::GT_Error);
  End();
}

void LiveGiftForm::End() {
  // The flag is set before the callback runs, so a callback that leads back here does not end the
  // gift twice.
  if (std::exchange(ended_, true)) return;
  if (_formGiftData->ended) _formGiftData->ended();
  Close();
}

void LiveGiftForm::ShutDown() {
  ShowForm::ShutDown();
  sceneEffects.clear();
  if (stage_) stage_->Destroy();
  // `OnUpdate` takes a null stage as the sign to do nothing more, so it must be cleared here.
  stage_ = nullptr;
}

void LiveGiftForm::OnClose(bool shuttingDown, const UserData& userData) {
  LogInfo("jox OnClose");
  ShowForm::OnClose(shuttingDown, userData);
}

}  // namespace corvane

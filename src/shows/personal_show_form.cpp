/*
 * Runs the page of one user's space and its photo mode. OnOpen requests the camera and two
 * avatars, and the outfit reply and the entity events then arrive in no fixed order, so each
 * handler stores its part and applies what is complete. Photo mode goes from the photo button,
 * perhaps through the editor offer, to the pose panel and then to the capture button. Its ways out
 * without leaving the page meet in OnClickDisablePhoto, which clears the pose and restores the
 * buttons. poseId_ holds the chosen pose throughout, so an avatar that loads late can still take
 * it up.
 */
#include "shows/personal_show_form.h"

#include <string_view>
#include <utility>

#include "avatar/character_buff.h"
#include "avatar/character_extension.h"
#include "avatar/character_single.h"
#include "avatar/main_camera.h"
#include "data/tables.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/log.h"
#include "engine/gfx/png.h"
#include "engine/scene/fields.h"
#include "shell/core/user_account.h"
#include "shell/link/native_handle_component.h"
#include "shows/pose_panel_form.h"
#include "shows/procedure_personal_show.h"
#include "ui/dialog_form.h"
#include "ui/ui_extension.h"

namespace corvane {
namespace {

constexpr std::string_view kPhotoTipCount = "settingPhotographTipCount";
constexpr std::string_view kWearingTipCount = "settingWearingTipCount";
constexpr int kTimesToTip = 3;

/// The guide bubble is laid out for a text of this height, and then grows by a margin.
constexpr float kGuideTextHeight = 110;
constexpr float kGuideMargin = 25;

/// Where the signed-in user's avatar waits, behind the backdrop.
constexpr Vec3 _outScreenPositon{0, 0, 100};
constexpr glm::ivec2 kPictureSize{540, 910};

void StoreCount(std::string_view setting, int count) {
  GameEntry::Setting().SetInt(setting, count);
  GameEntry::Setting().Save();
}

/// Whether the tip is still due; if so, this showing is counted.
bool CountTip(std::string_view setting) {
  // Stored counts of 0, 1 and 2 answer true and become 1, 2 and 3. From 3 on the answer is false
  // and nothing is written.
  const int count = GameEntry::Setting().GetInt(setting);
  if (count < kTimesToTip) StoreCount(setting, count + 1);
  return count < kTimesToTip;
}

void ShowBadge(bool shown) {
  // The badge belongs to the procedure, not to this form. Nothing happens while another procedure
  // runs or the badge entity has not been shown.
  const auto* show = GameEntry::Procedure().CurrentAs<ProcedurePersonalShow>();
  if (CharacterBuff* badge = show ? show->GetCharacterBuff() : nullptr)
    shown ? badge->ShowBuff() : badge->HideBuff();
}

void GoToEditor() {
  const auto data =
      std::make_shared<ProcedurePinchData>(Constant::Scenes::PinchScene, ProcedureId::Pinch);
  data->source = PinchSource::MySpace;
  ProcedureBase::Current().ChangeToScene(data);
}

// The defaults are also the stance without a pose: full size, turned by 180 degrees, action 0.
struct Stance {
  Vec3 position{0};
  Vec3 scale{1};
  float yaw = 180;
  int actionId = 0;
};

Stance StanceOf(int poseId, bool left) {
  // Without a pose the left avatar goes back behind the backdrop and the right one stands at the
  // origin. This comes before the lookup, so 0 is never sought as a row.
  if (poseId == PersonalShowForm::kNoPose) return {left ? _outScreenPositon : Vec3(0)};
  const DRPose& row = RequireRow<DRPose>(poseId);
  if (left) return {row.LeftPosePos, row.LeftPoseScale, row.LeftPoseRotation.y, row.LeftActionId};
  return {row.RightPosePos, row.RightPoseScale, row.RightPoseRotation.y, row.RightActionId};
}

}  // namespace

void PersonalShowForm::Describe(Fields& fields) {
  ShowForm::Describe(fields);
  fields.Add("enablePhotoBt", enablePhotoBt);
  fields.Add("disablePhotoBt", disablePhotoBt);
  fields.Add("photoBt", photoBt);
  fields.Add("mPhotoGuide", mPhotoGuide);
  fields.AddHandler("OnClickPhoto", &PersonalShowForm::OnClickPhoto);
  fields.AddHandler("OnClickDisablePhoto", &PersonalShowForm::OnClickDisablePhoto);
  fields.AddHandler("OnClickCaptureImage", &PersonalShowForm::OnClickCaptureImage);
}

void PersonalShowForm::OnOpen(const UserData& userData) {
  ShowForm::OnOpen(userData);
  const auto space = userData.As<PersonalShowFormData>();
  if (!space) return;
  // Listening starts before the requests, so that an entity shown at once is still heard.
  Listen(&PersonalShowForm::OnShowEntitySuccess);
  ShowCamera();
  RequestAvatars(*space);
  if (CountTip(kPhotoTipCount)) ShowPhotoGuide();
}

void PersonalShowForm::ShutDown() {
  // The panel and the dialog are forms of their own and have to be closed by their ids. Either may
  // never have been opened.
  for (const std::optional<int> formId : {posePanelId_, dialogId_}) {
    if (formId) GameEntry::UI().Close(*formId);
  }
  ShowForm::ShutDown();
}

void PersonalShowForm::RequestAvatars(const PersonalShowFormData& space) {
  CharacterExtension::OtherShowData other(space.uid);
  other.EntityId = NewEntityId();
  other.countryCode = space.countryCode;
  other.visit = Visit();
  // The outfit callback goes with the other user's request alone, because the background and the
  // badge follow that user.
  CharacterExtension::ShowOtherByID(other, _otherExtension,
                                    WhileAlive(&PersonalShowForm::OnWearingDataFetched));

  CharacterExtension::MainShowData mine;
  mine.EntityId = NewEntityId();
  mine.countryCode = SignedInUser().countryCode;
  // The signed-in user's avatar starts out of view and comes forward when a pose is chosen.
  mine.Position = _outScreenPositon;
  mine.visit = Visit();
  CharacterExtension::ShowMyCharacter(mine, _myExtension, {});
}

void PersonalShowForm::ShowPhotoGuide() {
  mPhotoGuide->SetActive(true);
  UiText* text = mPhotoGuide->GetInChildren<UiText>();
  // A text 150 high gives 150 - 110 + 25 = 65. Without a text component the bubble grows by the
  // margin of 25.
  const float growth = (text ? text->PreferredHeight() - kGuideTextHeight : 0) + kGuideMargin;
  UiRect& bubble = UiRect::Of(*mPhotoGuide);
  bubble.sizeDelta.y += growth;
  // The position moves by the pivot's share of the growth, so the edge that the pivot is measured
  // from stays where it was. With a pivot of 0.5 and a growth of 65 the move is 32.5.
  bubble.position.y += growth * bubble.pivot.y;
}

void PersonalShowForm::OnWearingDataFetched(const std::shared_ptr<UserWearingData>& outfit,
                                            const std::shared_ptr<WearingData>& record) {
  _userWearingData = outfit;
  // Both the record and its extend part may be missing, which counts as no buff.
  _buffTime = record && record->extend ? record->extend->buff_max_countdown : 0;
  LogInfo("jox  ShowBuff{}", _buffTime);
  if (_buffTime != 0) ShowBadge(true);
  ShowBackground();
}

void PersonalShowForm::OnShowEntitySuccess(const EntityShown& event) {
  if (!Owns(event.entity.Id())) return;
  if (auto* camera = dynamic_cast<MainCamera*>(&event.entity)) {
    _mainCamera = camera;
    ShowBackground();
  } else if (auto* avatar = dynamic_cast<CharacterSingle*>(&event.entity)) {
    // Poses chosen before the avatar had loaded were skipped by SetRolePoseInfo, so the current
    // one is applied now.
    avatar->firstLoadFinished = WhileAlive(&PersonalShowForm::ApplyPose);
  }
}

void PersonalShowForm::ShowBackground() {
  // Called when the camera arrives and when the outfit does. Whichever comes second sets the
  // image.
  if (_mainCamera && _userWearingData) _mainCamera->SetCameraImage(_userWearingData->bgImageID);
}

void PersonalShowForm::OnClickPhoto() {
  // The button does nothing until the other user's avatar entity exists.
  if (!_otherExtension->characterSingle) return;
  ShowBadge(false);
  // Using the button once raises the count to its limit, so later openings no longer show the
  // guide.
  StoreCount(kPhotoTipCount, kTimesToTip);
  mPhotoGuide->SetActive(false);
  // When the dialog is up, the panel stays closed. The click is reported to the host either way.
  if (!OfferEditor()) OpenPosePanel();
  GameEntry::NativeHandle().ReportToNative(OutReportPosition::ORP_Other,
                                           OutReportBtn::ORN_Photograph, std::nullopt);
}

bool PersonalShowForm::OfferEditor() {
  // A second tap while the dialog is still loading counts as offered, so neither a second dialog
  // nor the panel opens on top of it.
  if (dialogId_ && GameEntry::UI().IsLoading(*dialogId_)) return true;
  // CountTip must come last because it counts as it answers: a user with an outfit uses up no
  // offer. Without one, the first three offers return true and the next tap goes straight to the
  // panel.
  if (!SignedInUser().UserWearing.empty() || !CountTip(kWearingTipCount)) return false;
  const auto offer = std::make_shared<DialogFormData>();
  offer->Message = GameEntry::Localized("NoWearing_Message");
  offer->TxtCancelButton = GameEntry::Localized("NoWearing_Cancle");
  offer->TxtConfirmButton = GameEntry::Localized("NoWearing_Go");
  offer->ComfirmAction = &GoToEditor;
  // Not now: the photo button has hidden the badge, and viewing shows it.
  offer->CancleAction = WhileAlive(&PersonalShowForm::OnClickDisablePhoto);
  dialogId_ = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::DialogForm, offer);
  return true;
}

void PersonalShowForm::OpenPosePanel() {
  // The page's three photo buttons are all hidden while the panel is open. Confirming a pose
  // brings up Ready, and cancelling goes back to Viewing.
  ShowButtons(Mode::ChoosingPose);
  const auto data = std::make_shared<PosePanelFormData>();
  data->readyClickAction = WhileAlive(&PersonalShowForm::OnPoseReadyClick);
  data->cancleClickAction = WhileAlive(&PersonalShowForm::OnClickDisablePhoto);
  data->onItemClickAction = WhileAlive(&PersonalShowForm::OnPoseItemClick);
  posePanelId_ = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::PosePanelForm, data,
                                         AssetUtility::SubDir::PersonalShow);
}

void PersonalShowForm::ShowButtons(Mode mode) {
  enablePhotoBt->SetActive(mode == Mode::Viewing);
  disablePhotoBt->SetActive(mode == Mode::Ready);
  photoBt->SetActive(mode == Mode::Ready);
}

void PersonalShowForm::OnPoseItemClick(int poseId) {
  // Kept as well as applied, for an avatar that finishes loading later.
  poseId_ = poseId;
  ApplyPose();
}

void PersonalShowForm::ApplyPose() {
  // Both avatars are set again even when just one has loaded, so they always get the same pose.
  SetRolePoseInfo(*_myExtension, kLeft, poseId_);
  SetRolePoseInfo(*_otherExtension, kRight, poseId_);
}

void PersonalShowForm::SetRolePoseInfo(const CharacterDataExtension& roleExtension, int dirction,
                                       int poseId) {
  CharacterSingle* avatar = roleExtension.characterSingle.Get();
  // The avatar may not have arrived, or may have arrived without its first load being finished.
  // ApplyPose runs again once it is.
  if (!avatar || !avatar->GetFirstLoadFinish()) return;
  const Stance stance = StanceOf(poseId, dirction == kLeft);
  avatar->Object().SetLocalTransform(stance.position, AngleAxis(stance.yaw, kUp), stance.scale);
  avatar->OnPlayAction(stance.actionId);
}

void PersonalShowForm::OnClickCaptureImage() {
  // Without a camera no picture is shared, but photo mode still ends.
  if (_mainCamera) {
    GameEntry::NativeHandle().ShareImageToNative(
        EncodePng(_mainCamera->cameraCom->Render(kPictureSize.x, kPictureSize.y)));
  }
  // This must follow the rendering, since it clears the pose and sends the signed-in user's avatar
  // out of view.
  OnClickDisablePhoto();
}

void PersonalShowForm::OnClickDisablePhoto() {
  // Clearing the pose also moves the signed-in user's avatar back behind the backdrop.
  OnPoseItemClick(kNoPose);
  ShowButtons(Mode::Viewing);
  if (_buffTime > 0) ShowBadge(true);
}

}  // namespace corvane

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "avatar/entity_data.h"
#include "shell/core/user_gender.h"
#include "shows/show_form.h"

namespace corvane {

class MainCamera;

/// Whose space is shown.
struct PersonalShowFormData : UserData::Record {
  std::string uid;
  UserGender gender = UserGender::Unkonw;  ///< Carried only.
  /// Picks another user's default outfit. The signed-in user's own space is dressed for the
  /// signed-in user's area.
  std::string countryCode;
};

/// Shows a user's avatar before their background. In photo mode the signed-in user's avatar poses
/// beside it, and the picture goes to the host. It opens with a `PersonalShowFormData`.
class PersonalShowForm final : public ShowForm {
 public:
  static constexpr int kNoPose = 0;
  /// The places in a pose: the signed-in user's, and the other user's.
  static constexpr int kLeft = -1;
  static constexpr int kRight = 1;

  /// Seconds of buff time left on the other user's outfit; 0 when there is none.
  int GetBuffTime() const { return _buffTime; }

  /// Opens the pose panel; a user without a saved outfit is first offered the editor, three times.
  void OnClickPhoto();
  /// `poseId` is a Pose row or `kNoPose`. An avatar that is not dressed yet follows when it is.
  void OnPoseItemClick(int poseId);
  void OnPoseReadyClick() { ShowButtons(Mode::Ready); }
  /// Hands the host a 540 x 910 picture, and leaves photo mode.
  void OnClickCaptureImage();
  void OnClickDisablePhoto();

  void ShutDown() override;
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  enum class Mode { Viewing, ChoosingPose, Ready };

  void RequestAvatars(const PersonalShowFormData& space);
  void ShowPhotoGuide();
  void OnWearingDataFetched(const std::shared_ptr<UserWearingData>& outfit,
                            const std::shared_ptr<WearingData>& record);
  void OnShowEntitySuccess(const EntityShown& event);
  void ShowBackground();

  /// False when the user has an outfit, or has been asked often enough.
  bool OfferEditor();
  void OpenPosePanel();
  void ShowButtons(Mode mode);
  void ApplyPose();
  /// Places an avatar and runs its action; nothing while it is not dressed.
  static void SetRolePoseInfo(const CharacterDataExtension& roleExtension, int dirction,
                              int poseId);

  std::shared_ptr<CharacterDataExtension> _myExtension = std::make_shared<CharacterDataExtension>();
  std::shared_ptr<CharacterDataExtension> _otherExtension =
      std::make_shared<CharacterDataExtension>();
  Ref<MainCamera> _mainCamera;
  std::shared_ptr<UserWearingData> _userWearingData;  // The other user's.
  Ref<SceneObject> enablePhotoBt;
  Ref<SceneObject> disablePhotoBt;
  Ref<SceneObject> photoBt;
  Ref<SceneObject> mPhotoGuide;
  int _buffTime = 0;
  int poseId_ = kNoPose;
  std::optional<int> posePanelId_;
  std::optional<int> dialogId_;
};

}  // namespace corvane

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/scene_context.h"
#include "shell/link/host_protocol.h"
#include "shell/link/scene_change_data.h"
#include "shows/show_form.h"

namespace corvane {

class CharacterGift;
class MainCamera;
class SceneEffect;
struct AnimOnCompeteEvent;
struct AnimOnPlayKEvent;
struct DRGiftPose;
struct DRGiftPoseEffectCfg;

struct LiveGiftFormData : UserData::Record {
  UserInfo anchor;
  UserInfo giver;
  int actionId = 0;  ///< A GiftPose row, and the "giftId" of the states that the host is sent.
  /// Gifts that overlap stand on different stages, out of sight of each other's cameras. Stage 0
  /// is at the origin.
  int stage = 0;
  /// Optional; runs when the gift has completed or failed, just before the form closes.
  std::function<void()> ended;
};

/// Plays one gift: it loads the camera, both avatars and the effects, runs the animation, tells the
/// host each state, and closes itself when the gift completes or cannot go on.
class LiveGiftForm final : public ShowForm, public GiftPlayer {
 public:
  /// What the animation waits for. The avatars share a key, so they may finish in either order.
  struct EntityKey {
    static constexpr std::string_view effect = "effect";
    static constexpr std::string_view mainCamera = "mainCamera";
    static constexpr std::string_view anchorCharacter = "anchorCharacter";
    static constexpr std::string_view giverCharacter = "anchorCharacter";
  };

  /// Opens a form for the gift and gives its serial id. While another is loading it is refused, and
  /// the host is sent `GT_Error`.
  static std::optional<int> Open(const std::shared_ptr<LiveGiftFormData>& gift);
  /// For the opener to call: when the event is a gift form's, that gift ends with `GT_Error`.
  static void OnOpenFailed(const FormOpenFailed& event);

  const std::shared_ptr<LiveGiftFormData>& GetLiveGiftFormData() const { return _formGiftData; }
  bool CheckEntityLoadFinish() const { return sceneEntityList.empty(); }
  /// Writes what the gift's camera sees to the next file in "Screenshots".
  void CameraCapture();

  int GiftActionId() const override { return _formGiftData->actionId; }
  void OnAvatarLoadFailed() override { Abort(); }

  void ShutDown() override;
  void Describe(Fields& fields) override;
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float seconds, float unscaledSeconds) override;
  void OnClose(bool shuttingDown, const UserData& userData) override;

  bool isCameraCapture = false;  ///< Captures every frame.

 private:
  // live_gift_form_loading.cpp
  void ShowEffect();
  int RequestAvatar(const UserInfo& user, std::vector<int> extras, std::string_view effectIds);
  void ShowSceneEffect(const DRGiftPoseEffectCfg& config);
  void OnShowEntitySuccess(const EntityShown& event);
  void OnShowEntityFailure(const EntityShowFailed& event);
  void BindCamera(MainCamera& camera);
  void OnLoadFinished(CharacterGift& avatar);
  void StopWaitingFor(std::string_view key);

  // live_gift_form.cpp
  void PlayAnim();
  void SetEntityPos(CharacterGift& avatar, const DRGiftPose& row) const;
  bool IsOwnAvatar(const SceneObject& object) const;
  void OnAnimPlayKEvent(const AnimOnPlayKEvent& event);
  void OnAnimCompete(const AnimOnCompeteEvent& event);
  /// Nothing once the gift has ended.
  void Report(GiftState state) const;
  /// Ends the gift with `GT_Error`.
  void Abort();
  void End();

  Ref<CharacterGift> _anchorCharacter;
  Ref<CharacterGift> _giverCharacter;
  std::shared_ptr<LiveGiftFormData> _formGiftData;
  Ref<MainCamera> _mainCamera;
  std::vector<std::string_view> sceneEntityList;
  std::vector<Ref<SceneEffect>> sceneEffects;
  bool isLoadFinish = false;
  bool isPlayCompete = false;
  bool ended_ = false;  // Completed or failed: it is closing, and the host has heard its last.
  const DRGiftPose* pose_ = nullptr;
  int anchorId_ = 0;
  Ref<SceneObject> stage_;  // The parent of its entities.
};

}  // namespace corvane

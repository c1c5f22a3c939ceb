#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "shell/link/host_receivers.h"
#include "shell/link/procedure_base.h"

namespace corvane {

class CharacterLive;
class LiveBoardcastForm;
struct LiveGiftFormData;
struct UserWearingData;

/// The broadcaster's avatar, following the host's face frames, and the gifts that play over it.
class ProcedureLiveBroadcast final : public ProcedureBase, public LiveBroadcastReceiver {
 public:
  /// Null until its entity is shown.
  CharacterLive* GetLiveCharacter() const { return _myCharacter.Get(); }

  /// Opens a gift form. The live avatar is at scale zero, and the zoom slider hidden, until the
  /// last gift has ended.
  void PlayGift(const std::shared_ptr<LiveGiftFormData>& gift);

  /// Throws, and applies nothing, for a text that is not a face frame.
  void OnReceiveBlendShapeData(std::string_view bsJson) override;
  void OnStartLive() override;
  void ShowUI(int uIFormId, const HostMessage& dictionary) override;

  void OnEnter() override;
  void OnLeave(bool shuttingDown) override;
  void OpenUIFormSuccess(const FormOpened& event) override;
  void OpenUIFormFail(const FormOpenFailed& event) override;

 private:
  void OpenPreloadForm();
  void RequestAvatar();
  void OnWearingDataFetched(const std::shared_ptr<UserWearingData>& outfit);
  void OnShowEntitySuccess(const EntityShown& event);
  void ShowAvatarUnlessGifts();

  Ref<CharacterLive> _myCharacter;
  std::shared_ptr<UserWearingData> _userWearingData;
  Ref<LiveBoardcastForm> _liveForm;
  std::optional<int> _liveFormId;
  std::optional<int> preloadFormId_;
  int avatarId_ = 0;
  std::map<int, int> giftFormOfStage_;  // The gifts that are loading or playing.
};

}  // namespace corvane

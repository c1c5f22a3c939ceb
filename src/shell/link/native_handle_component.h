#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "shell/link/host_message.h"
#include "shell/link/host_protocol.h"
#include "shell/link/reports.h"

namespace corvane {

/// The module's end of the conversation with its host: it sends messages and reports, and carries
/// out what the host sends. Quit and change-scene commands wait in a slot for one, the newest,
/// until the module is ready and no scene is changing. Main thread only.
class NativeHandleComponent : public Component {
 public:
  /// The key under which a parsed message carries its transaction id.
  static constexpr std::string_view internalTransKey = "internalTrans";
  using ReportParams = std::optional<std::string_view>;

  /// Introduces the module to the host and asks for the user.
  void OnStart() override;
  void OnFrame() override { CheckMsgQueue(); }
  void OnApplicationPause(bool paused);

  // From the host

  /// Queues a message as though the host had sent it.
  static void OnReceiveMessageFromNative(int resultCode, std::string trans,
                                         std::string resultString);
  /// Lets commands run from now on, and tells the host that the resources are complete.
  void OnGameReady();
  bool IsGameReady() const { return isGameReady_; }
  /// Whether a quit command is unloading everything; its answer has not gone out yet.
  bool IsUnloadingGame() const { return isUnloadingGame_; }
  void ChangeSceneComplete(bool result);
  /// Asks the back-end for the user's gender and outfit; scene changes wait for the reply.
  void RefreshUserInfo();
  /// Styles the resource-download screen for the message's "scene".
  void ChangeTransationType(const HostMessage& dictionaryI);

  bool isRelease = false;
  /// Makes the next host message restart the version check.
  bool needsReloadResource = false;

  // To the host

  void SendInterfaceToNative();
  void GetUserIDFromNative();
  void ToNativeRechargePage();
  /// `image` is a PNG file.
  void ShareImageToNative(ByteSpan image);
  void SyncUserCoinToNative(int coin);
  void ResourceUpdateComplete();
  void SceneDidLoaded(InSceneType sceneType);
  void GetPackageInfo();
  void ToNativeGiftState(GiftState giftState, int giftId);
  void ToNativeGotoLive();
  /// An empty `trans` gets a fresh id.
  void SendCorvaneMessageToNative(std::string_view json, std::string_view trans = {});

  /// Reports a button of a page. Absent params go out as JSON null.
  void ReportToNative(OutReportPosition position, OutReportBtn btn, ReportParams paramsJsonString);
  /// Reports a use; `hierarchy` says how many of the steps down to `colorIndex` count.
  void ReportToNative(OutReportHierarchy hierarchy, OutReportPosition position, OutReportBtn btn,
                      OutReportFuncPanel funcPanel, int idx, ReportParams paramsJsonString,
                      int subIndex = -1, int colorIndex = -1);
  void ReportExceptionToNative(std::string_view condition, std::string_view stackTrace);

 private:
  static void Dispatch(int resultCode, const std::string& trans, const std::string& text);
  void Route(InMessageType type, HostMessage message);
  void OnPackageInfo(const HostMessage& message);

  void addMsgToList(HostMessage command);
  void CheckMsgQueue();
  void OnLeaveEngine(const HostMessage& command);
  void OnChangeScene(HostMessage command);
  void ChangeToCommandedScene(const HostMessage& command);
  /// Asks again for the user now signed in what was asked for the one before.
  void OnSignedInUserChanged();

  void Send(OutMessageType type, std::initializer_list<HostMessage::Entry> entries = {},
            std::string_view trans = {});

  bool isGameReady_ = false;
  bool isUnloadingGame_ = false;
  bool isLoadingScene_ = false;
  std::optional<HostMessage> pendingMsgDic_;
  std::optional<HostMessage> lastChangeScene_;  ///< The latest change-scene command that ran.
  Subscription signIns_;
};

namespace GameEntry {
NativeHandleComponent& NativeHandle();
}

}  // namespace corvane

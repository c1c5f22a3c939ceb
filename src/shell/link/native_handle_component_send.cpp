/*
 * Writes what the game tells the host, along two routes. Messages start in a small method that
 * names a type and its entries; Send puts them into JSON with "messageType", and
 * SendCorvaneMessageToNative adds a transaction id and passes Dispatch to the bridge as the
 * callback. Usage and exception reports go through SendReport instead, with neither id nor
 * callback.
 */
#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/digest.h"
#include "shell/core/component_slot.h"
#include "shell/core/meta_log.h"
#include "shell/core/user_account.h"
#include "shell/link/native_bridge.h"
#include "shell/link/native_handle_component.h"

namespace corvane {
namespace {

using enum OutMessageType;

// The cast lets scoped enumerators and plain integers share one path, since std::to_string takes
// no scoped enum.
template <class Number>
std::string Decimal(Number value) {
  return std::to_string(static_cast<int>(value));
}

void SendReport(OutReportType type, const Json& report) {
  NativeBridge::SendReportToNative(static_cast<int>(type), WriteJson(report));
}

}  // namespace

NativeHandleComponent& GameEntry::NativeHandle() { return Fetched<NativeHandleComponent>(); }

void NativeHandleComponent::OnStart() {
  // Subscribed before the user id is asked for, so a change of uid that the answer brings is not
  // missed.
  signIns_ = SignedInUser().uidChanged.Subscribe(
      WhileAlive(&NativeHandleComponent::OnSignedInUserChanged));
  SendInterfaceToNative();
  GetUserIDFromNative();
}

void NativeHandleComponent::OnApplicationPause(bool paused) {
  MetaLog::Log(paused ? "OnApplicationPause =True" : "OnApplicationPause =False");
}

void NativeHandleComponent::SendInterfaceToNative() {
  Send(OMT_Interface, {{"logPath", MetaLog::LogPath()}});
}

void NativeHandleComponent::GetUserIDFromNative() { Send(OMT_GetUserID); }

void NativeHandleComponent::ToNativeRechargePage() { Send(OMT_ToRecharge); }

void NativeHandleComponent::ShareImageToNative(ByteSpan image) {
  // Raw image bytes are not valid JSON text, hence Base64; it turns every 3 bytes into 4
  // characters, so the message is about a third larger than the image.
  Send(OMT_ShareImage, {{"imageBytes", EncodeBase64(AsText(image))}});
}

void NativeHandleComponent::SyncUserCoinToNative(int coin) {
  Send(OMT_CoinSync, {{"coin", Decimal(coin)}});
}

void NativeHandleComponent::ResourceUpdateComplete() { Send(OMT_ResourceCompleted); }

void NativeHandleComponent::SceneDidLoaded(InSceneType sceneType) {
  Send(OMT_SceneLoaded, {{"scene", Decimal(sceneType)}});
}

void NativeHandleComponent::GetPackageInfo() { Send(OMT_GetPackageInfo); }

void NativeHandleComponent::ToNativeGiftState(GiftState giftState, int giftId) {
  // Hosts have always seen the type last in this one message.
  const HostMessage message{{"giftId", Decimal(giftId)},
                            {"state", Decimal(giftState)},
                            {"messageType", Decimal(OMT_GiftStateSync)}};
  // Skips Send, which would put the type first.
  SendCorvaneMessageToNative(message.ToJson());
}

void NativeHandleComponent::ToNativeGotoLive() {
  LogInfo("jox  ToNativeGotoLive");
  Send(OMT_GotoLive);
}

// An answer passes the `trans` of the command it belongs to, as OnLeaveEngine does; with an empty
// one the message gets a new id.
void NativeHandleComponent::Send(OutMessageType type,
                                 std::initializer_list<HostMessage::Entry> entries,
                                 std::string_view trans) {
  HostMessage message{{"messageType", Decimal(type)}};
  for (const auto& [key, value] : entries) message.Set(key, value);
  SendCorvaneMessageToNative(message.ToJson(), trans);
}

void NativeHandleComponent::SendCorvaneMessageToNative(std::string_view json,
                                                       std::string_view trans) {
  const std::string id = trans.empty() ? NativeBridge::NewTransactionId() : std::string(trans);
  NativeBridge::SendMessageToNative(json, id, &Dispatch);
}

void NativeHandleComponent::ReportToNative(OutReportPosition position, OutReportBtn btn,
                                           ReportParams paramsJsonString) {
  // Stops at the button, so the unknown panel and the index -1 are fillers that reach neither the
  // path nor the name.
  ReportToNative(OutReportHierarchy::ORH_Hierarchy_2, position, btn,
                 OutReportFuncPanel::ORFP_Unknown, -1, paramsJsonString);
}

void NativeHandleComponent::ReportToNative(OutReportHierarchy hierarchy, OutReportPosition position,
                                           OutReportBtn btn, OutReportFuncPanel funcPanel, int idx,
                                           ReportParams paramsJsonString, int subIndex,
                                           int colorIndex) {
  using namespace DataConvert;
  using enum OutReportHierarchy;
  // A level above the fifth counts as 0, which sends a report with empty path and name. Each level
  // keeps the path of those below it: level 4 with ORP_Self, ORN_Dressup, ORFP_Color, index 2 and
  // sub-index 3 gives the path "avatarspace_self_btn_5_fuclist_2_3" and the name
  // "dressup_funcpanel_color".
  const int depth = hierarchy <= ORH_Hierarchy_5 ? static_cast<int>(hierarchy) : 0;
  std::string path, name;
  if (depth >= 1) path = name = OnPositionConvert2String(position);
  if (depth >= 2) {
    path += fmt::format("_{}", OnBtnConvert2String(btn));
    // Replaces the page's name instead of extending it; the panel is then appended to the button's
    // name, and levels 4 and 5 lengthen only the path.
    name = OnBtnConvert2BtnNameString(btn);
  }
  if (depth >= 3) {
    path += fmt::format("_fuclist_{}", idx);
    name += fmt::format("_{}", OnFuncPanelConvert2String(funcPanel));
  }
  if (depth >= 4) path += fmt::format("_{}", subIndex);
  if (depth >= 5) path += fmt::format("_{}", colorIndex);

  // Without parameters an empty Json takes their place, so the report still has its "params" key.
  const Json params = paramsJsonString ? Json(*paramsJsonString) : Json();
  SendReport(OutReportType::ORT_Basic, {{"position", path}, {"name", name}, {"params", params}});
}

void NativeHandleComponent::ReportExceptionToNative(std::string_view condition,
                                                    std::string_view stackTrace) {
  SendReport(OutReportType::ORT_Exception, {{"condition", condition}, {"stackTrace", stackTrace}});
}

}  // namespace corvane

/*
 * Brings host messages onto the main thread, checks them and hands them to whatever acts on them.
 * The raw text is queued, then Dispatch has it parsed, deals with face frames at once and routes
 * the remaining accepted types by number. Commands to quit or change scene are not carried out
 * here: addMsgToList keeps them until the game is ready and no scene is changing. Live messages
 * and package news go to the current procedure, and are dropped when it does not implement the
 * matching receiver.
 */
#include <utility>

#include "shell/core/builtin_data_component.h"
#include "shell/core/game_entry.h"
#include "shell/core/loom.h"
#include "shell/core/meta_log.h"
#include "shell/core/user_account.h"
#include "shell/link/host_receivers.h"
#include "shell/link/native_handle_component.h"
#include "shell/link/procedure_base.h"

namespace corvane {
namespace {

using enum InMessageType;

// The one form that a host message can open; ShowUIForm with another id is ignored.
constexpr int kLiveGiftForm = 7006;

Language LanguageOf(InLanguage lang) {
  switch (lang) {
    case InLanguage::IL_CN_Hans:
      return Language::ChineseSimplified;
    case InLanguage::IL_CN_Hant:
      return Language::ChineseTraditional;
    case InLanguage::IL_AR:
      return Language::Arabic;
    case InLanguage::IL_JA:
      return Language::Japanese;
    case InLanguage::IL_ES:
      return Language::Spanish;
    case InLanguage::IL_RU:
      return Language::Russian;
    case InLanguage::IL_PT_BR:
      return Language::PortugueseBrazil;
    // The number comes straight from the host through a cast, so one without a case here also ends
    // up as English.
    default:
      return Language::English;
  }
}

/// The message with its "messageType", or none after logging why not.
std::optional<HostMessage> Read(int resultCode, const std::string& text) {
  const auto refuse = [&](std::string_view why) {
    MetaLog::LogError(
        fmt::format("OnReceiveMessageFromNative {} ={}content ={}", why, resultCode, text));
    return std::nullopt;
  };
  if (resultCode != 0 || text.empty()) return refuse("errorcode");
  std::optional<HostMessage> message;
  try {
    message = HostMessage::Parse(text);
  } catch (const Error& error) {
    MetaLog::LogError(fmt::format("OnReceiveMessageFromNative cannot read '{}': {}", Excerpt(text),
                                  error.what()));
    return std::nullopt;
  }
  // Parse can also give no message without throwing; that is logged here, and the empty result
  // makes Dispatch stop.
  if (!message) MetaLog::LogError("OnReceiveMessageFromNative dictionaryI = null");
  if (message && !message->Find("messageType")) return refuse("errorFormat");
  return message;
}

void OnUserId(const HostMessage& message) {
  const std::string* uid = message.Find("uid");
  if (!uid) return MetaLog::LogError("GetUserIDFromNative error no response");
  const int coin = message.FindInt("coin").value_or(0);
  // Without "lang" the language stays as it is, whereas a missing "coin" has already been taken as
  // 0.
  if (const auto lang = message.FindInt("lang")) {
    GameEntry::Localization().language = LanguageOf(static_cast<InLanguage>(*lang));
  }
  CurrentUser& user = SignedInUser();
  // Language and country are stored before the uid, so whatever setUid sets off finds them in
  // place; the coin number follows it.
  if (const std::string* country = message.Find("countryCode")) user.countryCode = *country;
  user.setUid(*uid);
  user.setCoinNumber(coin);
}

// Null unless the current procedure takes live messages, so callers test the result before using
// it.
LiveBroadcastReceiver* LiveBroadcast() {
  return GameEntry::Procedure().CurrentAs<LiveBroadcastReceiver>();
}

void OnFaceFrame(const HostMessage& message) {
  const std::string* frame = message.Find("BS");
  LiveBroadcastReceiver* live = LiveBroadcast();
  if (frame && live) live->OnReceiveBlendShapeData(*frame);
}

}  // namespace

void NativeHandleComponent::OnReceiveMessageFromNative(int resultCode, std::string trans,
                                                       std::string resultString) {
  // The strings are moved into the closure because it runs after this call may have returned.
  Loom::QueueOnMainThread([resultCode, trans = std::move(trans), text = std::move(resultString)] {
    Dispatch(resultCode, trans, text);
  });
}

void NativeHandleComponent::Dispatch(int resultCode, const std::string& trans,
                                     const std::string& text) {
  NativeHandleComponent& self = GameEntry::NativeHandle();
  // Comes before the message is read, so even an unreadable one starts the reload.
  if (self.needsReloadResource) GameEntry::Procedure().Change(ProcedureId::CheckVersion);
  std::optional<HostMessage> message = Read(resultCode, text);
  if (!message) return;

  const auto type = static_cast<InMessageType>(message->Int("messageType"));
  // Face frames leave before the log line and the range check, so their text is not logged here.
  if (type == IMT_BSData) return OnFaceFrame(*message);
  // Relies on the numeric order of the enumerators: both ends are let through, and a number
  // between them without a case in Route is ignored there.
  if (type < IMT_GetUserID || type > IMT_ShowUIForm) return;
  MetaLog::Log(text);
  // The id travels inside the message, so it survives the wait in the queue and OnLeaveEngine can
  // answer under it.
  if (!trans.empty()) message->Set(internalTransKey, trans);
  self.Route(type, std::move(*message));
}

void NativeHandleComponent::Route(InMessageType type, HostMessage message) {
  switch (type) {
    case IMT_GetUserID:
      return OnUserId(message);
    case IMT_QuitEngine:
    case IMT_ChangeScene:
      // Only one command can wait: a second one that arrives during a scene change replaces the
      // first.
      return addMsgToList(std::move(message));
    case IMT_CoinSync:
      if (const auto coin = message.FindInt("coin")) SignedInUser().setCoinNumber(*coin);
      return;
    case IMT_Start_Live:
      if (LiveBroadcastReceiver* live = LiveBroadcast()) live->OnStartLive();
      return;
    case IMT_Package_Info:
      return OnPackageInfo(message);
    case IMT_ShowUIForm:
      if (message.Int("uiFormId") == kLiveGiftForm && LiveBroadcast()) {
        ProcedureBase::Current().ShowUI(kLiveGiftForm, message);
      }
      return;
    default:
      return;
  }
}

void NativeHandleComponent::OnPackageInfo(const HostMessage& message) {
  auto* splash = GameEntry::Procedure().CurrentAs<PackageStatusReceiver>();
  if (!splash || !message.Find("status")) return;
  // Without the key the former value stays; a text other than "1" means false.
  if (const std::string* release = message.Find("isRelease")) isRelease = *release == "1";
  switch (static_cast<PackageStatus>(message.Int("status"))) {
    case PackageStatus::PS_Downloaded:
      if (const auto* path = message.Find("path"))
        splash->updatePackageStatus(false, 1, *path, false);
      return;
    case PackageStatus::PS_Downloading:
      // A progress of 0.4 is passed on as (true, 0.4, "", false); without a readable number the
      // splash keeps what it shows.
      if (const auto progress = message.FindFloat("progress")) {
        splash->updatePackageStatus(true, *progress, "", false);
      }
      return;
    default:
      return splash->updatePackageStatus(false, 0, "", true);
  }
}

void NativeHandleComponent::ChangeTransationType(const HostMessage& dictionaryI) {
  const std::optional<int> scene = dictionaryI.FindInt("scene");
  if (!scene) return;
  // A message without a scene has returned by now and leaves the transition type untouched.
  const bool live = static_cast<InSceneType>(*scene) == InSceneType::IMT_LiveBrardcast;
  GameEntry::BuiltinData().SetTransitionType(live ? ResourceUIType::RUI_Live
                                                  : ResourceUIType::RUI_Normal);
}

}  // namespace corvane

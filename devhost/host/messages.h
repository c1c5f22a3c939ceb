#pragma once

// The messages that a host app sends, as flat JSON objects of texts.

#include <string>

#include "engine/core/json.h"
#include "host/dev_host.h"

namespace corvane::devhost {

/// The "messageType" of what the module sends.
namespace outgoing {
inline constexpr int kInterface = 1;
inline constexpr int kUserId = 2;
inline constexpr int kRecharge = 3;
inline constexpr int kShareImage = 4;
inline constexpr int kCoinSync = 5;
inline constexpr int kReady = 6;
inline constexpr int kUnloaded = 7;
inline constexpr int kSceneLoaded = 8;
inline constexpr int kPackageInfo = 9;
inline constexpr int kGiftState = 10;
inline constexpr int kGoLive = 11;
}  // namespace outgoing

Json UserMessage(const User& user, int language, const std::string& countryCode);
Json CoinMessage(int coins);
Json PackageMessage(const std::string& path);
Json QuitMessage();

/// The editor as entered from the user's own space, and from a night club.
Json EditorMessage();
Json NightClubMessage();
/// The personal show of `owner`.
Json ShowMessage(const User& owner);
Json LiveMessage();
Json StartLiveMessage();
Json FaceMessage(const Json& frame);
/// A gift in a scene of its own, and over the running broadcast.
Json GiftSceneMessage(int actionId, const User& giver, const User& anchor);
Json GiftOverLiveMessage(int actionId, const User& giver, const User& anchor);

/// Answers the two questions that the module asks while it starts: who the user is, and where the
/// host's resource package lies. Anything else is ignored.
void AnswerStartUp(DevHost& host, const Sent& sent, const std::string& countryCode = "US");

}  // namespace corvane::devhost

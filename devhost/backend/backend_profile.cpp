// The social back-end: app login, profiles, nicknames and invite codes.

#include <fmt/format.h>

#include "backend/backend.h"
#include "backend/refusal.h"

namespace corvane::devhost {
namespace {

// `sex` is passed separately because the replies differ in its type: `getprofile` sends the number
// 2, while `user/getinfo` and the login send the text "2".
Json Describe(const User& user, const Json& sex) {
  return {{"uid", user.uid},
          {"face", ""},
          {"nickname", user.nickname},
          {"birthday", user.birthday},
          {"sex", sex}};
}

}  // namespace

void Backend::AddProfileOperations() {
  operations_["sns/voicelogin"] = [this](const Json& in) {
    return SignInWithToken(Required(in, "access_token"));
  };
  operations_["audio-room/v1/voicehome/getprofile"] = [this](const Json& in) {
    const User user = KnownUser(Required(in, "userid"));
    Json info = Describe(user, user.sex);
    info["gold"] = user.coins;
    return Json{{"user_info", info}, {"count_info", Json::object()}};
  };
  operations_["audio-room/v1/voicehome/editprofile"] = [this](const Json& in) {
    return EditProfile(in);
  };
  // A right code is acknowledged with an empty object and nothing is stored.
  operations_["audio-room/v1/set/inviter_code"] = [](const Json& in) {
    if (Required(in, "inviter_code") == kInviteCode) return Json::object();
    throw Refusal(Refusal::kBadRequest, "no such invite code");
  };
  operations_["user/getinfo"] = [this](const Json& in) {
    const User user = KnownUser(Required(in, "userid"));
    return Json{{"user", {{"user_info", Describe(user, std::to_string(user.sex))}}}};
  };
  operations_["user/isNickNameExist"] = [this](const Json& in) {
    return Json{{"suggest_nickname", SuggestNickname(Required(in, "nickname"))}};
  };
}

// The token is redeemed before `SignIn` is called, so a rejected one leaves the current user and
// the expiry flag as they were. The "token" in the reply is sealed from other text than the access
// token and is not interchangeable with it.
Json Backend::SignInWithToken(const std::string& accessToken) {
  const std::optional<User> user = accounts_.Redeem(accessToken);
  if (!user) throw Refusal(Refusal::kTokenRejected, "unknown access token");
  SignIn(user->uid);
  return {{"token", store_.Seal("app:" + user->uid)},
          {"user_info", Describe(*user, std::to_string(user->sex))}};
}

// Works on a copy of the user. Fields left out keep their values, and a "sex" other than "1" or
// "2" is ignored.
Json Backend::EditProfile(const Json& parameters) {
  User user = CurrentUser();
  user.nickname = parameters.value("nickname", user.nickname);
  user.birthday = parameters.value("birthday", user.birthday);
  const std::string sex = parameters.value("sex", "");
  if (sex == "1" || sex == "2") user.sex = std::stoi(sex);
  const std::string suggestion = SuggestNickname(user.nickname);
  // All or nothing: if the nickname is taken, a new birthday sent along with it is not stored
  // either, and the client gets a free name to try again with.
  if (suggestion.empty()) store_.Put(user);
  return {{"suggest_name", suggestion}};
}

/// Empty when no other user goes by `wanted`.
std::string Backend::SuggestNickname(const std::string& wanted) {
  const std::optional<User> owner = store_.FindUserByNickname(wanted);
  // The user's own nickname counts as free, otherwise an edit that keeps it would be turned down.
  if (!owner || owner->uid == uid_) return {};
  // Numbers start at 2: if "Mira" and "Mira2" are taken, the answer is "Mira3".
  for (int number = 2;; ++number) {
    std::string name = fmt::format("{}{}", wanted, number);
    if (!store_.FindUserByNickname(name)) return name;
  }
}

// Unlike `CurrentUser`, this refuses an unknown uid instead of making a user for it. Through
// `Answer`, the 404 arrives as the "status" in the body.
User Backend::KnownUser(const std::string& uid) {
  if (std::optional<User> user = store_.FindUser(uid)) return *user;
  throw Refusal(404, fmt::format("no user {}", uid));
}

}  // namespace corvane::devhost

/*
 * Answers the forms that the module's login posts. `Post` checks the "sig" header before anything
 * else, then picks the handler by path. Most handlers pass an optional user along, and an empty
 * one becomes a `NoAccount` reply at the end of the chain, in `Admit` or `SetPassword`. Ordinary
 * failures are replies with a "ret" code, while a bad signature or an unknown path throws a
 * `Refusal` with an HTTP status. Tokens are recomputed when they come back, so no session is kept.
 */
#include "backend/account_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "backend/refusal.h"
#include "engine/io/digest.h"

namespace corvane::devhost {
namespace {

enum class Ret {
  Success = 1,
  BadPhone = 12001,
  BadPassword = 12003,
  WrongPassword = 12004,
  Registered = 12007,
  WrongCode = 12015,
  NoAccount = 12018,
};

constexpr std::size_t kShortestPhone = 6;

Json Result(Ret ret) { return {{"ret", ret}}; }

// A missing entry reads as empty text, so the checks treat absent and empty fields alike.
std::string Get(const AccountService::Values& values, std::string_view name) {
  const auto found = values.find(name);
  return found == values.end() ? std::string() : found->second;
}

}  // namespace

// Compares with the URL-safe form of Base64, without padding: "a+b/cQ==" would become "a-b_cQ".
void AccountService::CheckSig(const Values& headers) const {
  std::string sig = EncodeBase64(HmacSha1(keys_.appSalt, Get(headers, "sid")));
  std::ranges::replace(sig, '+', '-');
  std::ranges::replace(sig, '/', '_');
  std::erase(sig, '=');
  if (Get(headers, "sig") != sig) throw Refusal(403, "\"sig\" does not match \"sid\"");
}

void AccountService::CheckSign(const Values& headers, const Values& fields) const {
  std::array signedValues = {Get(fields, "timestamp"), keys_.devicePassword,
                             Get(headers, "devtype"), Get(headers, "devid")};
  // Sorting makes the text depend on the values alone, not on which field each came from. The
  // values "1700000000", "devhost", "android" and "ab12" are joined as
  // "1700000000|ab12|android|devhost". The MD5 is then taken over the hex digits of the HMAC, not
  // over its raw bytes.
  std::ranges::sort(signedValues);
  const std::string text = fmt::format("{}", fmt::join(signedValues, "|"));
  if (Get(fields, "sign") != ToHex(Md5(ToHex(HmacSha256(keys_.clientSecret, text))))) {
    throw Refusal(403, "\"sign\" does not match the request");
  }
}

Json AccountService::Post(std::string_view path, const Values& headers, const Values& fields) {
  CheckSig(headers);
  const auto named = [&](std::string_view field) {
    return store_.FindUserByPhone(Get(fields, field));
  };
  const auto codeIn = [&](std::string_view field) { return Get(fields, field) == kSmsCode; };
  const Json wrongCode = Result(Ret::WrongCode);

  if (path == "/1/cgi/login") return SignIn(fields);
  if (path == "/1/cgi/is_exist") return Result(named("name") ? Ret::Registered : Ret::NoAccount);
  if (path == "/2/cgi/sendsms") return Result(Ret::Success);
  if (path == "/1/cgi/code_exist") return codeIn("code") ? Result(Ret::Success) : wrongCode;
  // Unlike `/1/cgi/login`, this makes no account for an unknown number: `Admit` gets an empty user
  // and replies `NoAccount`.
  if (path == "/1/cgi/codelogin") return codeIn("vcode") ? Admit(named("name")) : wrongCode;
  if (path == "/1/cgi/refresh") return Admit(Redeem(Get(fields, "sid")));
  if (path == "/1/cgi/setpwd") return SetPassword(Redeem(Get(fields, "address")), fields);
  if (path == "/1/cgi/reset") {
    return codeIn("code") ? SetPassword(named("address"), fields) : wrongCode;
  }
  // The form itself is signed here too. A number already in use is reported before the code is
  // looked at.
  if (path == "/1/cgi/register") {
    CheckSign(headers, fields);
    if (named("name")) return Result(Ret::Registered);
    return codeIn("vcode") ? Register(fields) : wrongCode;
  }
  throw Refusal(404, fmt::format("the account service has no {}", path));
}

// The uid is part of the sealed text, as in "password:1001:abcdef", which ties a hash to its user.
// `SignIn` compares hashes for equality, so the same input has to give the same hash.
std::string AccountService::HashPassword(const User& user, std::string_view password) {
  return store_.Seal(fmt::format("password:{}:{}", user.uid, password));
}

// Takes the uid from before the last dot and builds that user's token anew for comparison. Without
// a dot `rfind` returns `npos` and the whole text counts as the uid; the rebuilt token is then
// longer, so it cannot match.
std::optional<User> AccountService::Redeem(std::string_view accessToken) {
  const std::string uid(accessToken.substr(0, accessToken.rfind('.')));
  return accessToken == AccessToken(uid) ? store_.FindUser(uid) : std::nullopt;
}

Json AccountService::SignIn(const Values& fields) {
  const std::optional<User> user = store_.FindUserByPhone(Get(fields, "name"));
  if (!user) return Register(fields);
  if (user->passwordHash == HashPassword(*user, Get(fields, "password"))) return Admit(user);
  return Result(Ret::WrongPassword);
}

// The user reaches the store through `SetPassword` alone, so a phone number of 5 characters or a
// password that is too short leaves no account behind.
Json AccountService::Register(const Values& fields) {
  const User user{.uid = store_.NextUid(), .phone = Get(fields, "name")};
  if (user.phone.size() < kShortestPhone) return Result(Ret::BadPhone);
  const Json result = SetPassword(user, fields);
  return result == Result(Ret::Success) ? Admit(user, true) : result;
}

Json AccountService::SetPassword(std::optional<User> user, const Values& fields) {
  if (!user) return Result(Ret::NoAccount);
  const std::string password = Get(fields, "password");
  if (password.size() < kShortestPassword) return Result(Ret::BadPassword);
  user->passwordHash = HashPassword(*user, password);
  store_.Put(*user);
  return Result(Ret::Success);
}

// The token goes out under two names; `/1/cgi/refresh` expects it back as "sid".
Json AccountService::Admit(const std::optional<User>& user, bool isNew) {
  if (!user) return Result(Ret::NoAccount);
  const std::string token = AccessToken(user->uid);
  const Json profile = {
      {"uid_str", user->uid}, {"nickname", user->nickname}, {"gender", user->sex}, {"avatar", ""}};
  return {{"ret", Ret::Success},
          {"data",
           {{"access_token", token},
            {"sid", token},
            {"expires_in", "2592000"},
            {"is_new", isNew ? "1" : "0"},
            {"extra", {{"data", profile}}}}}};
}

// Derived rather than stored, so that no token is ever on disk in the clear.
std::string AccountService::AccessToken(const std::string& uid) {
  return uid + "." + store_.Seal("access:" + uid);
}

}  // namespace corvane::devhost

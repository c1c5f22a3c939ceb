#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "backend/store.h"
#include "engine/core/json.h"

namespace corvane::devhost {

/// What the account service shares with the module that it serves, and the sample account's
/// password. The defaults are those of the development set-up.
struct AccountKeys {
  std::string clientSecret = "5f0c2a9d41e87b36c0d94e1a7f3b8265";  ///< Keys a registration's "sign".
  std::string appSalt = "d3vS4lt9";                               ///< Keys each request's "sig".
  std::string devicePassword = "devhost";  ///< The `dev_pwd` that a "sign" is made with.
  std::string samplePassword = "corvane123";
};

/// The service that the module's own login posts to. A phone number that it does not know becomes a
/// new account at its first sign-in.
class AccountService {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  /// The code that every text message would carry.
  static constexpr std::string_view kSmsCode = "1234";
  static constexpr std::size_t kShortestPassword = 6;

  AccountService(Store& store, AccountKeys keys) : store_(store), keys_(std::move(keys)) {}

  /// The reply to a form posted to `path`; a `Refusal` carries an HTTP status. Header names are in
  /// lower case.
  Json Post(std::string_view path, const Values& headers, const Values& fields);

  const AccountKeys& keys() const { return keys_; }
  std::string HashPassword(const User& user, std::string_view password);
  /// The user that an access token was issued to.
  std::optional<User> Redeem(std::string_view accessToken);

 private:
  Json SignIn(const Values& fields);
  Json Register(const Values& fields);
  Json SetPassword(std::optional<User> user, const Values& fields);
  Json Admit(const std::optional<User>& user, bool isNew = false);
  std::string AccessToken(const std::string& uid);

  void CheckSig(const Values& headers) const;
  void CheckSign(const Values& headers, const Values& fields) const;

  Store& store_;
  AccountKeys keys_;
};

}  // namespace corvane::devhost

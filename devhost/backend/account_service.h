#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/store.h"
#include "engine/core/json.h"

namespace corvane::devhost {

/// The service that the module's own login posts to. A phone number that it does not know becomes a
/// new account at its first sign-in.
class AccountService {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view kClientSecret = "5f0c2a9d41e87b36c0d94e1a7f3b8265";
  static constexpr std::string_view kAppSalt = "d3vS4lt9";
  /// The `dev_pwd` that a registration's "sign" has to be made with.
  static constexpr std::string_view kDevicePassword = "devhost";
  /// The code that every text message would carry.
  static constexpr std::string_view kSmsCode = "1234";
  static constexpr std::size_t kShortestPassword = 6;

  explicit AccountService(Store& store) : store_(store) {}

  /// The reply to a form posted to `path`; a `Refusal` carries an HTTP status. Header names are in
  /// lower case.
  Json Post(std::string_view path, const Values& headers, const Values& fields);

  std::string HashPassword(const User& user, std::string_view password);
  /// The user that an access token was issued to.
  std::optional<User> Redeem(std::string_view accessToken);

 private:
  Json SignIn(const Values& fields);
  Json Register(const Values& fields);
  Json SetPassword(std::optional<User> user, const Values& fields);
  Json Admit(const std::optional<User>& user, bool isNew = false);
  std::string AccessToken(const std::string& uid);

  Store& store_;
};

}  // namespace corvane::devhost

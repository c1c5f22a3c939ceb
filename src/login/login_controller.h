#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "login/account_replies.h"

namespace corvane {

/// Runs the steps of a sign-in: the phone check, the account service, the app login and the
/// profile.
class LoginController {
 public:
  using Completion = std::function<void(bool success, bool hasRegisted)>;
  static constexpr std::string_view AppleUserIdKey = "AppleUserId";

  explicit LoginController(Completion completion) : _loginCompletion(std::move(completion)) {}

  /// Learns whether the number is registered. `registCB` gets true twice for any answer.
  void onPhoneInputForSendSMSCode(const std::string& phoneNum, Completion registCB);
  /// Signs in with the password; the code is not sent.
  void onSmsCodeInput(const std::string& smsCode, const std::string& phone,
                      const std::string& password);
  /// Stores the account of a reply that has `data`, and goes on with the app login.
  void onLoginSuccess(const AccountResponse& reply);
  void getUserInfoIfRegisted();
  void onLoginFailed() { _loginCompletion(false, _userHasRegisted); }

  /// Drops the replies that are still to come.
  void Abandon() { attempt_.Renew(); }

  /// Stops game time while the module is not shown.
  static void OnHideCorvane(bool shown);

  // Only the phone signs in; these do nothing.
  void InitCallback() {}
  void facebookLoginClick() {}
  void googleLoginClick() {}
  void appleLoginClick() {}
  void corvaneUpdate() {}

 private:
  void OnAppLogin(const LoginResponse* reply);

  Completion _loginCompletion;
  bool _userHasRegisted = false;
  Scope attempt_;
};

}  // namespace corvane

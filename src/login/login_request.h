#pragma once

#include <string>
#include <string_view>

#include "engine/io/http_client.h"
#include "login/account_replies.h"
#include "shell/link/avatar_replies.h"
#include "shell/link/web_error.h"

namespace corvane {

/// The client of the account service, which the module reaches over HTTP itself. Every call reports
/// once: a reply, whose `ret` is the caller's to judge; a parse error; the HTTP status with the
/// body; code 0 when no response came; or, at once, a missing parameter or setting. Main thread
/// only.
class LoginRequest {
 public:
  using Callback = WebCallback<AccountResponse>;

  static constexpr std::string_view kUserAppid = "135301";
  static constexpr std::string_view RegistSidKey = "kRegistSid";

  static LoginRequest& ShareInstence();

  void userLogin(std::string phoneNum, std::string password, std::string code, Callback callback);
  void checkPhoneIsExit(std::string phone, Callback callback);
  void userSendMobileSms(std::string mobile, SMSType type, int length, Callback callback);
  /// An empty `itc` or `sid` is left out.
  void userSendMobileSMS(std::string mobileNum, SMSType type, int length, std::string itc,
                         std::string sid, Callback callback);
  void userLoginWithSecurityCode(std::string securityCode, std::string imageCode, std::string name,
                                 Callback callback);
  void checkSMSCode(std::string code, std::string phoneNum, SMSType type, Callback callback);
  void userResetPassword(std::string password, std::string code, std::string address,
                         Callback callback);
  void userResetPassword(std::string password, std::string sid, Callback callback);
  void userSetPassword(std::string password, std::string sid, Callback callback);
  void userRegister(std::string phoneNum, std::string verifycode, std::string password,
                    std::string imgCode, std::string dev_pwd, Callback callback);
  void refreshUserSid(std::string userSid, Callback callback);

  // These two are relayed through the host.

  /// The phone number is not sent.
  void appLigin(std::string_view phoneNum, std::string_view access_token,
                WebCallback<LoginResponse> callback);
  void requestVerifyInviteCode(std::string_view inviteCode, WebCallback<DefaultResponse> callback);

 private:
  void preSendRequest(HttpFields param, std::string_view api, Callback callback);
  void sendRequest(HttpFields queryParam, std::string_view apiPath, Callback callback);
  HttpFields parametersForHeader();
  /// The installation's id: made once, and kept encrypted, since a made one ends with the salt.
  const std::string& loginSid();

  std::string _registSid;
};

/// A failure of the account client as a log line may tell it. The body of a failed reply can echo
/// the password and the tokens, break the line or be no text at all, so only its length is told.
std::string LoggedError(const WebError& error);

}  // namespace corvane

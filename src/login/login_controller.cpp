#include "login/login_controller.h"

#include "login/login_request.h"
#include "login/login_steps.h"
#include "shell/core/game_entry.h"
#include "shell/core/meta_common.h"
#include "shell/core/meta_log.h"
#include "shell/core/user_account.h"
#include "shell/link/web_service.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

using Failure = std::optional<WebError>;

UserGender GenderOf(int number) {
  return number == 1 || number == 2 ? static_cast<UserGender>(number) : UserGender::Unkonw;
}

/// Why the sign-in failed, or none. The service answers a wrong password with HTTP 200 too.
std::optional<std::string> Refusal(const AccountResponse* reply, const Failure& error) {
  if (error) return LoggedError(*error);
  if (reply->getCode() != LoginCode::ACCOUNT_SUCCESS_CODE) return fmt::format("ret {}", reply->ret);
  if (!reply->data || reply->data->access_token.empty()) return "no access token";
  return std::nullopt;
}

}  // namespace

void LoginController::onPhoneInputForSendSMSCode(const std::string& phoneNum, Completion registCB) {
  const auto onReply = [this, registCB](const auto& reply, const Failure& error) {
    MetaCommon::hideToast();
    if (error) {
      LoginSteps::ShowTip("Service_Error");
      registCB(false, false);
      MetaLog::Log("checkPhoneIsExit failed");
      // A missing start option is the embedder's fault, and this is where it first shows.
      if (error->errorCode == WebError::ParameterError) MetaLog::LogError(error->errorDescript);
      return;
    }
    _userHasRegisted = reply->getCode() == LoginCode::ACCOUNT_EMAIL_HAS_REGISTED ||
                       reply->getCode() == LoginCode::KRVAccountErrorCodeHasRegister;
    registCB(true, true);
  };
  LoginSteps::ShowWaiting();
  LoginRequest::ShareInstence().checkPhoneIsExit(phoneNum, attempt_.Guard(onReply));
}

void LoginController::onSmsCodeInput(const std::string&, const std::string& phone,
                                     const std::string& password) {
  const auto onReply = [this, phone](const auto& reply, const Failure& error) {
    MetaCommon::hideToast();
    if (const auto refusal = Refusal(reply.get(), error)) {
      LoginSteps::ShowTip("Login_Failed");
      onLoginFailed();
      return MetaLog::Log(fmt::format("userLogin error phone ={}error = {}", phone, *refusal));
    }
    LoginSteps::ShowTip("Login_Success");
    onLoginSuccess(*reply);
    const ExtraData* user = reply->data->User();
    MetaLog::Log(fmt::format("userLogin success{}{}", phone, user ? user->uid_str : ""));
  };
  Abandon();  // A code entered again starts over, and only the newest attempt may sign in.
  LoginSteps::ShowWaiting();
  LoginRequest::ShareInstence().userLogin(phone, password, "", attempt_.Guard(onReply));
}

void LoginController::onLoginSuccess(const AccountResponse& reply) {
  const AccountModel& data = reply.data.value();
  UserAccount& account = UserAccount::ShareInstence();
  account.setLastLoginTime(MetaCommon::GetTimeStamp());
  account.setExpiresTime(data.expires_in);
  account.currentUser.setSso_token(data.access_token);
  if (const ExtraData* user = data.User()) {
    account.currentUser.setAvatar(user->avatar);
    account.currentUser.setUid(user->uid_str);
    account.currentUser.setNickname(user->nickname);
    account.currentUser.setGender(GenderOf(user->gender));
  }
  account.saveDataSync();

  const auto onReply = [this](const auto& login, const Failure&) { OnAppLogin(login.get()); };
  LoginSteps::ShowWaiting();
  LoginRequest::ShareInstence().appLigin("", data.access_token, attempt_.Guard(onReply));
}

void LoginController::OnAppLogin(const LoginResponse* reply) {
  MetaCommon::hideToast();
  if (!reply || !reply->user_info) return onLoginFailed();
  CurrentUser& user = SignedInUser();
  user.setToken(reply->token);
  user.setAvatar(reply->user_info->face);
  user.setUid(reply->user_info->uid);
  user.birthday = reply->user_info->birthday;
  user.setNickname(reply->user_info->nickname);
  UserAccount::ShareInstence().saveDataSync();
  getUserInfoIfRegisted();
}

void LoginController::getUserInfoIfRegisted() {
  if (!_userHasRegisted) return _loginCompletion(true, false);
  const auto onReply = [this](const auto& profile, const Failure&) {
    MetaCommon::hideToast();
    if (!profile || !profile->user_info) return onLoginFailed();
    CurrentUser& user = SignedInUser();
    user.birthday = profile->user_info->birthday;
    user.setNickname(profile->user_info->nickname);
    user.setGender(GenderOf(profile->user_info->sex));
    _loginCompletion(true, _userHasRegisted);
  };
  LoginSteps::ShowWaiting();
  WebService::ShareInstence().FetchProfile(SignedInUser().uid(), attempt_.Guard(onReply));
}

void LoginController::OnHideCorvane(bool shown) { GameEntry::Base().SetGameSpeed(shown ? 1 : 0); }

}  // namespace corvane

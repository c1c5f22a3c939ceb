#include "login/login_request.h"

#include <fmt/ranges.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <random>

#include "data/json_record.h"
#include "engine/core/services.h"
#include "shell/core/const.h"
#include "shell/core/game_entry.h"
#include "shell/core/meta_common.h"
#include "shell/core/meta_log.h"
#include "shell/core/user_account.h"
#include "shell/link/meta_request.h"
#include "shell/link/web_service.h"

namespace corvane {
namespace {

using Callback = LoginRequest::Callback;

constexpr const char* kDeviceId = "corvane editor";
constexpr const char* kDeviceType = "android";
constexpr const char* kAppVersion = "4.4.5";
constexpr const char* kNoPassword = "password 不能为空";
constexpr std::chrono::seconds kTimeOut(15);

/// Whether `value` is there; when not, the callback has been told `complaint`.
bool Given(std::string_view value, std::string_view complaint, const Callback& callback) {
  if (value.empty() && callback)
    callback(nullptr, WebError{WebError::ParameterError, std::string(complaint)});
  return !value.empty();
}

std::string Decimal(SMSType type) { return std::to_string(static_cast<int>(type)); }

/// The ISO 4217 code of the device's region.
std::string RegionCurrency() {
  UErrorCode status = U_ZERO_ERROR;
  char given[ULOC_FULLNAME_CAPACITY] = {}, withRegion[ULOC_FULLNAME_CAPACITY] = {};
  UChar code[4] = {};
  uloc_forLanguageTag(Service<Configuration>().systemLocale.c_str(), given, sizeof given - 1,
                      nullptr, &status);
  uloc_addLikelySubtags(given, withRegion, sizeof withRegion - 1, &status);
  ucurr_forLocale(withRegion, code, std::size(code), &status);
  return U_SUCCESS(status) ? std::string(code, code + 3) : "XXX";  // The code for "no currency".
}

std::string radomstrs(std::string_view chars, int length) {
  std::random_device random;
  std::string drawn;
  for (int i = 0; i < length; ++i) drawn += chars[random() % chars.size()];
  return drawn;
}

std::string sigForParameters(std::vector<std::string> values) {
  std::ranges::sort(values);
  return MetaCommon::HmacSha256(fmt::format("{}", fmt::join(values, "|")),
                                Service<Configuration>().clientSecret);
}

void Report(const HttpResponse& response, const Callback& callback) {
  if (response.status != 200)
    return callback(
        nullptr, WebError{response.status, response.status == 0 ? response.error : response.body});
  std::shared_ptr<AccountResponse> reply;
  try {
    reply = ReadRecord<AccountResponse>(ParseJson(response.body));
  } catch (const Error&) {
    // Reported below without the reason, which could quote a token.
  }
  if (reply) return callback(reply, std::nullopt);
  callback(nullptr, WebError{WebError::ResponseParseError,
                             fmt::format("{} parse error", AccountResponse::kRecordName)});
}

}  // namespace

std::string LoggedError(const WebError& error) {
  // Only an HTTP status comes with the reply's body as its text; the others carry the module's own.
  if (error.errorCode <= 0) return fmt::format("{} {}", error.errorCode, error.errorDescript);
  return fmt::format("{} (body of {} bytes)", error.errorCode, error.errorDescript.size());
}

LoginRequest& LoginRequest::ShareInstence() { return Service<LoginRequest>(); }

void LoginRequest::userLogin(std::string phoneNum, std::string password, std::string code,
                             Callback callback) {
  preSendRequest({{"name", phoneNum},
                  {"password", password},
                  {"code", code},
                  {"extra", "userinfo"},
                  {"geo", RegionCurrency()}},
                 "/1/cgi/login", std::move(callback));
}

void LoginRequest::checkPhoneIsExit(std::string phone, Callback callback) {
  preSendRequest({{"name", phone}}, "/1/cgi/is_exist", std::move(callback));
}

void LoginRequest::userSendMobileSms(std::string mobile, SMSType type, int length,
                                     Callback callback) {
  userSendMobileSMS(std::move(mobile), type, length, "", "", std::move(callback));
}

void LoginRequest::userSendMobileSMS(std::string mobileNum, SMSType type, int length,
                                     std::string itc, std::string sid, Callback callback) {
  HttpFields fields{
      {"mobile", mobileNum}, {"type", Decimal(type)}, {"length", std::to_string(length)}};
  if (!itc.empty()) fields.emplace_back("itc", itc);
  if (!sid.empty()) fields.emplace_back("sid", sid);
  preSendRequest(std::move(fields), "/2/cgi/sendsms", std::move(callback));
}

void LoginRequest::userLoginWithSecurityCode(std::string securityCode, std::string imageCode,
                                             std::string name, Callback callback) {
  preSendRequest(
      {{"name", name}, {"vcode", securityCode}, {"code", imageCode}, {"extra", "userinfo"}},
      "/1/cgi/codelogin", std::move(callback));
}

void LoginRequest::checkSMSCode(std::string code, std::string phoneNum, SMSType type,
                                Callback callback) {
  preSendRequest({{"type", Decimal(type)}, {"code", code}, {"name", phoneNum}}, "/1/cgi/code_exist",
                 std::move(callback));
}

void LoginRequest::userResetPassword(std::string password, std::string code, std::string address,
                                     Callback callback) {
  if (!Given(password, kNoPassword, callback)) return;
  preSendRequest({{"password", password}, {"address", address}, {"code", code}}, "/1/cgi/reset",
                 std::move(callback));
}

void LoginRequest::userResetPassword(std::string password, std::string sid, Callback callback) {
  userSetPassword(std::move(password), std::move(sid), std::move(callback));
}

void LoginRequest::userSetPassword(std::string password, std::string sid, Callback callback) {
  if (!Given(password, kNoPassword, callback)) return;
  preSendRequest({{"password", password}, {"address", sid}}, "/1/cgi/setpwd", std::move(callback));
}

void LoginRequest::userRegister(std::string phoneNum, std::string verifycode, std::string password,
                                std::string imgCode, std::string dev_pwd, Callback callback) {
  if (!Given(Service<Configuration>().clientSecret, "the client secret is not configured",
             callback))
    return;
  const std::string timestamp = MetaCommon::GetTimeStamp();
  preSendRequest({{"name", phoneNum},
                  {"password", password},
                  {"vcode", verifycode},
                  {"code", imgCode},
                  {"extra", "userinfo"},
                  {"geo", RegionCurrency()},
                  {"timestamp", timestamp},
                  {"sign", sigForParameters({timestamp, dev_pwd, kDeviceType, kDeviceId})}},
                 "/1/cgi/register", std::move(callback));
}

void LoginRequest::refreshUserSid(std::string userSid, Callback callback) {
  if (!Given(userSid, "userSid 不能为空", callback)) return;
  preSendRequest({{"sid", userSid}}, "/1/cgi/refresh", std::move(callback));
}

void LoginRequest::appLigin(std::string_view, std::string_view access_token,
                            WebCallback<LoginResponse> callback) {
  const Json parameters{{"from", ""},   {"access_token", access_token},
                        {"mobile", ""}, {"nickname", ""},
                        {"face", ""},   {"sex", ""}};
  WebService::ShareInstence().RequestMgr->sendRequest(parameters, "sns/voicelogin",
                                                      std::move(callback));
}

void LoginRequest::requestVerifyInviteCode(std::string_view inviteCode,
                                           WebCallback<DefaultResponse> callback) {
  WebService::ShareInstence().RequestMgr->sendRequest(
      {{"inviter_code", inviteCode}}, "audio-room/v1/set/inviter_code", std::move(callback));
}

void LoginRequest::preSendRequest(HttpFields param, std::string_view api, Callback callback) {
  param.emplace_back("tongdun_black_box", kDeviceId);
  sendRequest(std::move(param), api, std::move(callback));
}

void LoginRequest::sendRequest(HttpFields queryParam, std::string_view apiPath, Callback callback) {
  if (!callback || apiPath.empty())
    return MetaLog::Log(fmt::format("sendRequest error: api ={}", apiPath));
  if (!Given(Const::kAccountHostWeb(), "the account service's address is not configured",
             callback) ||
      !Given(Service<Configuration>().appSalt, "the app salt is not configured", callback)) {
    return;
  }
  const std::string url = Const::kAccountHostWeb() + std::string(apiPath);
  LogInfo("{}", url);
  Service<HttpClient>().Send({.url = url,
                              .headers = parametersForHeader(),
                              .form = std::move(queryParam),
                              .timeout = kTimeOut},
                             [callback = std::move(callback)](const HttpResponse& response) {
                               Report(response, callback);
                             });
}

HttpFields LoginRequest::parametersForHeader() {
  return {{"appversion", kAppVersion},
          {"ver", kAppVersion},
          {"deviceid", kDeviceId},
          {"devid", kDeviceId},
          {"appid", std::string(kUserAppid)},
          {"appstyle", "zorvik"},
          {"devtype", kDeviceType},
          {"sid", loginSid()},
          {"sig", MetaCommon::HmacSha1Sign(loginSid(), Service<Configuration>().appSalt)}};
}

// A made sid ends with the app salt, so it is kept encrypted like the credentials.
const std::string& LoginRequest::loginSid() {
  ProtectedStore& secrets = GameEntry::Base().Secrets();
  const std::string key(RegistSidKey);
  if (_registSid.empty()) {
    MoveToSecrets(key);
    _registSid = secrets.Find(key).value_or("");
  }
  if (_registSid.empty()) {
    _registSid = fmt::format("{}{}{}{}", std::random_device()() % 10000, radomstrs("abcdefghi", 5),
                             kDeviceId, Service<Configuration>().appSalt);
    secrets.SetString(key, _registSid);
    secrets.Save();
  }
  return _registSid;
}

}  // namespace corvane

#pragma once

#include <optional>
#include <string>

#include "data/json_members.h"
#include "shell/link/profile_replies.h"

namespace corvane {

/// The account service's result codes.
enum class LoginCode {
  ACCOUNT_UNKONW = -1,
  ACCOUNT_SUCCESS_CODE = 1,
  ACCOUNT_FORMAT_INVALID = 12000,
  KRVAccountErrorCodePwdFormat = 12003,
  ACCOUNT_PASSWORD_WRONG_CODE = 12004,
  ACCOUNT_USERNAME_HAS_REGISTED = 12005,
  ACCOUNT_EMAIL_HAS_REGISTED = 12006,
  ACCOUNT_ACCOUNT_COUNT_LIMIT = 12045,
  KRVAccountErrorCodeHasRegister = 12007,
  ACCOUNT_NOT_EXIST = 12018,
  ACCOUNT_VERIFY_CODE_ERROR = 12015,
  ACCOUNT_PHONE_HASBIND_ERROR = 12028,
  ACCOUNT_PHONE_INACTIVE = 12021,
  ACCOUNT_PHONE_FORMATERROR = 12001,
  ACCOUNT_PHONE_INVALID = 14005,
  ACCOUNT_EMAIL_SEND_VERIFY_SUCCEED = 1,
  ACCOUNT_EMAIL_SEND_VERIFY_TOO_FREQUENTLY = 12101,
  ACCOUNT_EMAIL_INVALID_LOGIN_FLAG = 4035,
  ACCOUNT_EMAIL_NEED_ACTIVE = 4051,
  ACCOUNT_EMAIL_VERIFY_ACTIVITED = 12010,
  ACCOUNT_VERIFICATION_CODE_INVALID = 12109,
  ACCOUNT_VERIFICATION_CODE_WRONG = 12102,
  ACCOUNT_SENT_MAIL_IN_TEN_MINUTES = 12009,
  ACCOUNT_SMS_CODE = 12105,
  ACCOUNT_USERCONNOTREGISTER = 12057,
  ACCOUNT_USERCANNOTLOGIN = 12058,
  ACCOUNT_USERVERIFY_FREQUENT = 12048,
  ACCOUNT_FENGKONG_COINFREEZE = 50800,
  ACCOUNT_FENGKONG_NOT_SAFE = 50801,
  ACCOUNT_FENGKONG_OPERATE_FREQUENT = 50802,
};

/// What an SMS code is for.
enum class SMSType {
  KRVAccountSendMobileSmsTypeBind = 1,
  KRVAccountSendMobileSmsTypeLossPassword = 3,
  KRVAccountSendMobileSmsTypeLogin = 4,
  KRVAccountSendMobileSmsTypeRegister = 5,
  KRVAccountSendMobileSmsTypeUnBind = 6,
};

/// Where an account comes from.
enum class LoginType {
  KRVUserSourceMore = 100,
  KRVUserSourceFaceBook = 101,
  KRVUserSourceGooglePlus = 102,
  KRVUserSourceTwitter = 103,
  KRVUserSourcePhone = 104,
  KRVUserSourceInstagram = 105,
  KRVUserSourceEmail = 108,
  KRVUserSourceLine = 110,
  KRVUserSourceGuestMode = 301,
  KRVUserSourceApple = 111,
};

struct ExtraData {
  std::string uid_str;
  std::string nickname;
  int gender = 0;      ///< A `UserGender`.
  std::string avatar;  ///< The address of a picture.

  CORVANE_JSON_MEMBERS(ExtraData, uid_str, nickname, gender, avatar)
};

struct ExtraModel {
  std::optional<ExtraData> data;

  CORVANE_JSON_MEMBERS(ExtraModel, data)
};

struct AccountModel {
  std::string sso_token;
  std::string sid;
  std::string captcha;
  std::string access_token;
  std::string expires_in;
  std::string is_new;
  std::optional<ExtraModel> extra;

  /// The user that it describes, or null.
  const ExtraData* User() const { return extra && extra->data ? &*extra->data : nullptr; }

  CORVANE_JSON_MEMBERS(AccountModel, sso_token, sid, captcha, access_token, expires_in, is_new,
                       extra)
};

struct AccountResponse {
  LoginCode getCode() const { return static_cast<LoginCode>(ret); }

  std::optional<AccountModel> data;
  int ret = 0;

  CORVANE_JSON_MEMBERS(AccountResponse, data, ret)
};

/// The reply of the app login.
struct LoginResponse {
  std::string token;
  std::optional<UserInfoModel> user_info;

  CORVANE_JSON_MEMBERS(LoginResponse, token, user_info)
};

}  // namespace corvane

/*
 * Turns each avatar, shop and profile operation into one request on the shared `RequestMgr`: a
 * JSON object of parameters, a relative path and the caller's callback, which is moved on to the
 * relay. Nothing is kept here between calls, so operations may overlap. The constructor also hooks
 * `OnTokenError` into the relay, which makes a rejected token a matter for the whole module and
 * not for the single caller. That handler signs the user out and, unless the module is idle or
 * quitting, moves to the login scene.
 */
#include "shell/link/web_service.h"

#include <utility>

#include "data/constant.h"
#include "shell/core/game_entry.h"
#include "shell/core/meta_log.h"
#include "shell/core/user_account.h"
#include "shell/link/meta_request.h"
#include "shell/link/native_handle_component.h"
#include "shell/link/procedure_base.h"

namespace corvane {
namespace {

// Counts a change to login that is requested but not yet entered. Several requests can fail on the
// same dead token, and the later failures must not sign out and change the scene again.
bool LoginIsCurrentOrComing() { return ProcedureBase::CurrentOrComing() == ProcedureId::Login; }

/// The host has had the module quit, or lets it stand idle: it shows nothing until the host
/// asks for a scene, and a quit gives its one answer only from the idle procedure.
bool IsIdleOrQuitting() {
  return GameEntry::NativeHandle().IsUnloadingGame() ||
         GameEntry::Procedure().CurrentId() == ProcedureId::Empty;
}

// The order matters: the sign-out comes before the idle test, so the dead account is dropped even
// when nothing may be shown. The tip and the scene change follow that test.
void OnTokenError(const WebError& error) {
  const int code = error.errorCode;
  const bool rejected = code == WebError::Token_Error || code == WebError::Token_Expire ||
                        code == WebError::User_Forbidden;
  // Codes other than 402, 410 and 444 stop here; 10008 for a short balance, for instance, is left
  // to the caller's callback.
  if (!rejected || !GameEntry::NativeHandle().IsGameReady() || LoginIsCurrentOrComing()) return;
  MetaLog::Log(fmt::format("user token error, login out.  error code ={}", code));
  UserAccount::ShareInstence().userSignOut();
  if (IsIdleOrQuitting()) return;
  // An empty `showTip` skips the tip, and the change to login still happens.
  if (const auto& showTip = WebService::ShareInstence().showTip) {
    showTip(GameEntry::Localized("Login_Other_Device"));
  }
  ProcedureBase::Current().ChangeToScene(Constant::Scenes::LoginScene, ProcedureId::Login);
}

}  // namespace

WebService& WebService::ShareInstence() { return Service<WebService>(); }

// The error action is set before the first operation can run, so no request goes out without it.
WebService::WebService() : RequestMgr(std::make_shared<MetaRequest>()) {
  RequestMgr->requestErrorAction = OnTokenError;
}

// The key that carries the user id depends on the path: "uid" here, "userid" or "tuid" in others.
// Keep each as it is when copying an operation.
void WebService::FetchWearingProfile(std::string_view userId, WebCallback<WearingData> response) {
  RequestMgr->sendRequest({{"uid", userId}}, "veltrin/v1/virtual/userConfigs", std::move(response));
}

void WebService::UploadAvatar(ByteSpan bytes, WebCallback<UploadAvatarResponse> responseCB) {
  RequestMgr->Upload({{"alias", "zorvik"}, {"from", "avatar"}}, bytes, "uploadImage",
                     std::move(responseCB));
}

void WebService::PostWearing(std::string_view wearing, std::optional<std::string_view> vid,
                             WebCallback<DefaultResponse> response) {
  // An absent `vid` is sent as an empty string, so the key is present in either case and the
  // back-end sees no difference between absent and empty.
  RequestMgr->sendRequest({{"content", wearing}, {"vid", vid.value_or("")}, {"hotVersion", "1"}},
                          "veltrin/v1/virtual/setConfigs", std::move(response));
}

void WebService::FetchShopPanel(WebCallback<ShopPanelResponse> response) {
  RequestMgr->sendRequest(nullptr, "veltrin/v1/virtual/getConfigs", std::move(response));
}

void WebService::FetchPinchHistory(std::string_view userId,
                                   WebCallback<PinchHistoryResponse> response) {
  // This is the one operation here that spells out the two trailing arguments; the others rely on
  // the defaults.
  RequestMgr->sendRequest({{"userid", userId}}, "veltrin/v1/virtual/historyConfigs",
                          std::move(response), false, /*praseFromData=*/false);
}

void WebService::PaymentForDecs(std::string_view ids, WebCallback<PayResponse> response) {
  RequestMgr->sendRequest({{"dress_ids", ids}}, "veltrin/v1/virtual/buyDress", std::move(response));
}

void WebService::FetchShopColor(std::string_view uid, WebCallback<PanelColorData> response) {
  RequestMgr->sendRequest({{"tuid", uid}}, "veltrin/v1/virtual/color_card_list",
                          std::move(response));
}

void WebService::GetCustomColorIsFree(std::string_view uid,
                                      WebCallback<BuyCustomColorResult> response) {
  RequestMgr->sendRequest({{"tuid", uid}}, "veltrin/v1/virtual/magic_cube", std::move(response));
}

void WebService::BuyCustomColor(std::string_view uid, WebCallback<DefaultResponse> response) {
  RequestMgr->sendRequest({{"tuid", uid}}, "veltrin/v1/virtual/open_diy_color_card",
                          std::move(response));
}

void WebService::GetResourcePath(WebCallback<ResourcePathResponse> response) {
  RequestMgr->sendRequest({{"corvaneSdkVer", GameEntry::Base().SdkVersion()}},
                          "veltrin/v1/virtual/get_resources", std::move(response));
}

void WebService::FetchProfile(std::string_view userId, WebCallback<ProfileBean> response) {
  RequestMgr->sendRequest({{"userid", userId}, {"from", "virtual"}},
                          "audio-room/v1/voicehome/getprofile", std::move(response));
}

void WebService::eidtUserInfo(std::string_view name, std::string_view gender,
                              std::string_view birthday, WebCallback<EditUserResponse> responseCB) {
  // These three keys go out with every edit, while the name and the gender are added below when
  // given. With the name "Sky" and an empty gender the request has "nickname" but no "sex".
  Json params{{"tuid", SignedInUser().uid()},
              {"edit_source", "0"},
              {"birthday", birthday.empty() ? "1995-01-01" : birthday}};
  if (!name.empty()) params["nickname"] = name;
  if (!gender.empty()) params["sex"] = gender;
  for (const auto& [key, value] : params.items()) MetaLog::Log(key + "===" + JsonToText(value));
  RequestMgr->sendRequest(params, "audio-room/v1/voicehome/editprofile", std::move(responseCB));
}

void WebService::requestUserInfo(std::string_view uid,
                                 WebCallback<UserInfoResponsData> responseCB) {
  RequestMgr->sendRequest({{"userid", uid}}, "user/getinfo", std::move(responseCB));
}

void WebService::checkUserName(std::string_view name, WebCallback<CheckNameResponse> responseCB) {
  RequestMgr->sendRequest({{"nickname", name}}, "user/isNickNameExist", std::move(responseCB));
}

}  // namespace corvane

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/catalogue.h"
#include "data/colors.h"
#include "data/outfit.h"
#include "engine/core/text.h"
#include "shell/link/avatar_replies.h"
#include "shell/link/profile_replies.h"
#include "shell/link/web_error.h"

namespace corvane {

class MetaRequest;

/// The client of the avatar and social back-ends: one operation per path, relayed through the host,
/// which chooses the server and adds the user's credentials. A callback may come after its caller
/// is gone, so guard it. Main thread only.
class WebService {
 public:
  static constexpr std::string_view audioRoomPrefix = "audio-room/";

  static WebService& ShareInstence();
  WebService();

  void FetchWearingProfile(std::string_view userId, WebCallback<WearingData> response);
  /// `bytes` is a PNG file.
  void UploadAvatar(ByteSpan bytes, WebCallback<UploadAvatarResponse> responseCB);
  /// `wearing` is the JSON of a `WearingData`.
  void PostWearing(std::string_view wearing, std::optional<std::string_view> vid,
                   WebCallback<DefaultResponse> response);
  void FetchShopPanel(WebCallback<ShopPanelResponse> response);
  void FetchPinchHistory(std::string_view userId, WebCallback<PinchHistoryResponse> response);
  /// `ids` are item ids joined by ",".
  void PaymentForDecs(std::string_view ids, WebCallback<PayResponse> response);
  void FetchShopColor(std::string_view uid, WebCallback<PanelColorData> response);
  void GetCustomColorIsFree(std::string_view uid, WebCallback<BuyCustomColorResult> response);
  void BuyCustomColor(std::string_view uid, WebCallback<DefaultResponse> response);
  void GetResourcePath(WebCallback<ResourcePathResponse> response);

  void FetchProfile(std::string_view userId, WebCallback<ProfileBean> response);
  /// Edits the signed-in user. An empty name or gender stays as it is; an empty birthday is sent as
  /// "1995-01-01".
  void eidtUserInfo(std::string_view name, std::string_view gender, std::string_view birthday,
                    WebCallback<EditUserResponse> responseCB);
  void requestUserInfo(std::string_view uid, WebCallback<UserInfoResponsData> responseCB);
  void checkUserName(std::string_view name, WebCallback<CheckNameResponse> responseCB);

  /// The relay; never null. When the back-end rejects the user's token, its error action signs the
  /// user out, shows a tip and changes to the login scene; while the module is idle or quitting, it
  /// only signs the user out.
  std::shared_ptr<MetaRequest> RequestMgr;
  /// Shows that tip. The forms lie above this floor, so the module hands it in.
  std::function<void(const std::string& content)> showTip;
};

}  // namespace corvane

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/account_service.h"
#include "backend/catalogue.h"
#include "backend/resource_server.h"
#include "backend/shop.h"
#include "backend/store.h"
#include "backend/web_server.h"
#include "engine/core/json.h"

namespace corvane::devhost {

/// The development back-end: the relayed apis, and over HTTP the account service, the resource
/// server and the cover pictures.
class Backend {
 public:
  /// The registered account, which is user 1001's. Any dial code does.
  static constexpr std::string_view kSamplePhone = "5550100";
  static constexpr std::string_view kInviteCode = "WELCOME";

  /// Sells the pack in `content` and keeps its state in `folder`, where a first run finds the
  /// sample users. The sample account's password is one of the `keys`.
  Backend(const std::filesystem::path& content, const std::filesystem::path& folder,
          AccountKeys keys = {});

  /// The reply to a relayed request with the JSON text `parameters`.
  Reply Answer(std::string_view api, std::string_view parameters);
  /// The same for a request that carries the credentials of `uid`, who may be signed in no more.
  Reply Answer(std::string_view api, std::string_view parameters, const std::string& uid);

  /// Whose credentials the relayed requests carry. A sign-in through the login sets it too.
  void SignIn(std::string uid);
  const std::string& SignedIn() const { return uid_; }
  /// Until the next sign-in, the user's requests get status 410.
  void ExpireToken() { tokenExpired_ = true; }

  /// The signed-in user, who is made on first sight.
  User CurrentUser();
  void Recharge(int coins);
  /// The outfit in use, decoded; an empty object when `uid` has saved none.
  Json SavedOutfit(const std::string& uid);

  /// Buffs and offers run on this clock, which starts at the wall clock's time.
  void AdvanceClock(double seconds) { now_ += seconds; }
  /// While set, every HTTP request gets `reply`.
  void OverrideWeb(std::optional<Reply> reply);

  const std::string& Url() const { return server_.Url(); }
  /// May be changed between requests, to put other goods on sale.
  Catalogue& catalogue() { return catalogue_; }
  Store& store() { return store_; }
  ResourceServer& resources() { return resources_; }

 private:
  using Operation = std::function<Json(const Json& parameters)>;

  void AddAvatarOperations();
  void AddProfileOperations();
  void AddSampleUsers(const std::filesystem::path& content);
  Reply Serve(const WebRequest& request);

  /// A text parameter; a `Refusal` when it is missing.
  static std::string Required(const Json& parameters, const char* name);
  Shop ShopOf(std::string uid);
  Json OutfitRecords(const std::string& uid, int limit);
  Json CurrentRecord(const std::string& uid);
  void SaveOutfit(const std::string& content);
  Json Upload(const Json& parameters);
  Json SignInWithToken(const std::string& accessToken);
  Json EditProfile(const Json& parameters);
  std::string SuggestNickname(const std::string& wanted);
  User KnownUser(const std::string& uid);

  Catalogue catalogue_;
  Store store_;
  AccountService accounts_;
  ResourceServer resources_;
  std::map<std::string, Operation, std::less<>> operations_;
  std::string uid_ = "1001";
  bool tokenExpired_ = false;
  double now_;
  std::mutex overrideMutex_;
  std::optional<Reply> webOverride_;
  WebServer server_;  // Last, since its threads use the others.
};

}  // namespace corvane::devhost

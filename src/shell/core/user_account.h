#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "shell/core/owed_outfits.h"
#include "shell/core/user_gender.h"

namespace corvane {

/// Takes over a secret that an earlier install left in the plain preferences. It stays there too
/// while the protected store cannot keep it beyond the run.
void MoveToSecrets(const std::string& key);

/// A text of the user that outlasts the run: read from its store on first use, and written to it
/// when it changes. One that was never stored reads as empty.
class StoredText {
 public:
  enum class Store { Plain, Protected };

  explicit StoredText(std::string_view suffix, Store store = Store::Plain);

  const std::string& Get() const;
  void Set(std::string value);

 private:
  std::string key_;
  Store store_;
  mutable std::optional<std::string> value_;
};

/// The signed-in user. Values with a setter are stored, the three credentials encrypted; the coin
/// balance and the plain fields last for the run.
class CurrentUser {
 public:
  static constexpr std::string_view kUserDataSavePreKey = "kUser";

  const std::string& uid() const { return uid_.Get(); }
  /// Raises `uidChanged` when the user is another.
  void setUid(std::string value);
  const std::string& nickname() const { return nickName_.Get(); }
  void setNickname(std::string value) { nickName_.Set(std::move(value)); }
  const std::string& avatar() const { return avatar_.Get(); }
  void setAvatar(std::string value) { avatar_.Set(std::move(value)); }
  /// Never `Undefine`.
  UserGender gender() const;
  void setGender(UserGender value);

  const std::string& token() const { return token_.Get(); }
  void setToken(std::string value) { token_.Set(std::move(value)); }
  const std::string& sso_token() const { return ssoToken_.Get(); }
  void setSso_token(std::string value) { ssoToken_.Set(std::move(value)); }
  const std::string& Sign() const { return sign_.Get(); }
  void SetSign(std::string value) { sign_.Set(std::move(value)); }

  int coinNumber() const { return coinNumber_; }
  void setCoinNumber(int value);

  bool isInfoFullComplete() const { return !uid().empty(); }
  /// Forgets the user, stored values and an outfit refresh under way included. The country code and
  /// the coin balance stay.
  void ClearAllData();

  /// Forgets the gender and the outfit until `EndRefresh`. The token expires when a newer refresh
  /// begins or the user is cleared: the reply then no longer counts.
  Scope::Token BeginRefresh();
  void EndRefresh(UserGender gender, std::string outfitJson);
  /// Ends a refresh with what the back-end says it holds (`heldKey` tells that record; none when
  /// the reply had none), unless an outfit save is owed to the user.
  void EndRefreshWithStored(UserGender gender, std::string outfitJson,
                            std::optional<std::string_view> heldKey);
  bool IsRefreshing() const { return refresh_.has_value(); }

  /// The newest outfit save of a user, from the save on, while the back-end may not hold it yet or
  /// may hold it no longer, since an older record may have been stored after it. Until it is
  /// forgotten, it stands for what the back-end says of that user. Kept by uid across sign-outs and
  /// restarts.
  using OwedOutfit = OwedOutfits::Outfit;
  void Owe(const std::string& uid, OwedOutfit outfit) { owed_.Set(uid, std::move(outfit)); }
  void Forget(const std::string& uid) { owed_.Erase(uid); }
  /// Of the signed-in user; null when nothing is owed, or an earlier run's is still to be checked.
  const OwedOutfit* Owed() const;
  /// Also an earlier run's that is still to be checked.
  const OwedOutfit* OwedTo(std::string_view uid) const { return owed_.Find(uid); }
  /// What stands for the record of `uid` that the back-end has sent (`heldKey` tells it; none when
  /// the reply had no record): the signed-in user's owed save, or null for that record.
  const OwedOutfit* OwedOver(std::string_view uid, std::optional<std::string_view> heldKey);

  std::string birthday;
  std::string countryCode;
  std::string UserWearing;  ///< The cached outfit JSON; empty when there is none.
  /// Raised with a new balance while `coinNumber()` still gives the old one.
  Signal<int> coinChangedAction;
  Signal<> uidChanged;
  /// Raised with the uid once what an earlier run owes to that user has been checked against the
  /// back-end's record: it is still owed only when the back-end holds a record posted for that
  /// user, since a record that another device stored meanwhile must not be overwritten.
  Signal<const std::string&> owedChecked;

 private:
  StoredText uid_{"_uid"};
  StoredText nickName_{"_nickName"};
  StoredText avatar_{"_avatar"};
  StoredText token_{"_token", StoredText::Store::Protected};
  StoredText ssoToken_{"_sso_token", StoredText::Store::Protected};
  StoredText sign_{"_sign", StoredText::Store::Protected};
  mutable UserGender gender_ = UserGender::Undefine;
  int coinNumber_ = 0;
  std::optional<Scope> refresh_;
  OwedOutfits owed_;
};

/// The signed-in user and the times of the login. Main thread only.
class UserAccount {
 public:
  static UserAccount& ShareInstence();

  const std::string& lastLoginTime() const { return lastLoginTime_.Get(); }
  void setLastLoginTime(std::string value) { lastLoginTime_.Set(std::move(value)); }
  const std::string& expiresTime() const { return expiresTime_.Get(); }
  void setExpiresTime(std::string value) { expiresTime_.Set(std::move(value)); }

  /// Writes the stored values to disk now.
  void saveDataSync();
  void userSignOut();
  /// Whether a user and both login times are known. When not, the user is cleared.
  bool isLoginValid();

  CurrentUser currentUser;

 private:
  StoredText expiresTime_{"_expiresTime"};
  StoredText lastLoginTime_{"_lastLoginTime"};
};

/// Short for `UserAccount::ShareInstence().currentUser`.
inline CurrentUser& SignedInUser() { return UserAccount::ShareInstence().currentUser; }

}  // namespace corvane

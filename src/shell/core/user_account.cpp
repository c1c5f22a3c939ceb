#include "shell/core/user_account.h"

#include <algorithm>

#include "shell/core/game_entry.h"
#include "shell/core/meta_log.h"

namespace corvane {
namespace {

KeyValueStore& Preferences() { return GameEntry::Base().Preferences(); }
ProtectedStore& Secrets() { return GameEntry::Base().Secrets(); }

std::string KeyOf(std::string_view suffix) {
  return std::string(CurrentUser::kUserDataSavePreKey).append(suffix);
}

}  // namespace

void MoveToSecrets(const std::string& key) {
  const std::optional<std::string> clear = Preferences().Find(key);
  if (!clear) return;
  if (!Secrets().Find(key)) Secrets().SetString(key, *clear);
  if (!Secrets().IsPersistent() || !Secrets().Save()) return;
  Preferences().Remove(key);
  Preferences().Save();
}

StoredText::StoredText(std::string_view suffix, Store store) : key_(KeyOf(suffix)), store_(store) {
  if (store_ == Store::Protected) MoveToSecrets(key_);
}

const std::string& StoredText::Get() const {
  if (!value_) {
    value_ =
        (store_ == Store::Plain ? Preferences().Find(key_) : Secrets().Find(key_)).value_or("");
  }
  return *value_;
}

void StoredText::Set(std::string value) {
  if (value_ == value) return;
  if (store_ == Store::Plain) {
    Preferences().SetString(key_, value);
  } else {
    Secrets().SetString(key_, value);
    Preferences().Remove(key_);
  }
  value_ = std::move(value);
}

void CurrentUser::setUid(std::string value) {
  if (value == uid()) return;
  uid_.Set(std::move(value));
  uidChanged();
}

UserGender CurrentUser::gender() const {
  if (gender_ == UserGender::Undefine) {
    gender_ = static_cast<UserGender>(Preferences().GetInt(KeyOf("_gender")));
  }
  return gender_;
}

void CurrentUser::setGender(UserGender value) {
  if (value != gender_) Preferences().SetInt(KeyOf("_gender"), static_cast<int>(value));
  gender_ = value;
}

void CurrentUser::setCoinNumber(int value) {
  if (value == coinNumber_) return;
  coinChangedAction(value);
  coinNumber_ = value;
}

void CurrentUser::ClearAllData() {
  for (StoredText* text : {&uid_, &avatar_, &nickName_, &token_, &ssoToken_, &sign_}) text->Set("");
  birthday.clear();
  EndRefresh(UserGender::Unkonw, "");
}

Scope::Token CurrentUser::BeginRefresh() {
  EndRefresh(UserGender::Unkonw, "");
  return refresh_.emplace().GetToken();
}

void CurrentUser::EndRefresh(UserGender gender, std::string outfitJson) {
  refresh_.reset();
  setGender(gender);
  UserWearing = std::move(outfitJson);
}

void CurrentUser::EndRefreshWithStored(UserGender gender, std::string outfitJson,
                                       std::optional<std::string_view> heldKey) {
  if (const OwedOutfit* owed = OwedOver(uid(), heldKey))
    return EndRefresh(owed->gender, owed->outfitJson);
  EndRefresh(gender, std::move(outfitJson));
}

const CurrentUser::OwedOutfit* CurrentUser::Owed() const {
  const OwedOutfit* owed = owed_.Find(uid());
  return owed && !owed->fromEarlierRun ? owed : nullptr;
}

const CurrentUser::OwedOutfit* CurrentUser::OwedOver(std::string_view uid,
                                                     std::optional<std::string_view> heldKey) {
  if (uid != this->uid()) return nullptr;
  const OwedOutfit* owed = owed_.Find(uid);
  if (owed && owed->fromEarlierRun && heldKey) {
    const std::string who(uid);
    if (std::ranges::count(owed->posted, *heldKey) > 0) {
      OwedOutfit checked = *owed;
      checked.fromEarlierRun = false;
      Owe(who, std::move(checked));
    } else {
      MetaLog::Log(
          fmt::format("the back-end holds an outfit of {} that was saved elsewhere, so "
                      "the save that an earlier run owed is dropped",
                      who));
      Forget(who);
    }
    owedChecked(who);
  }
  return Owed();
}

UserAccount& UserAccount::ShareInstence() { return Service<UserAccount>(); }

void UserAccount::saveDataSync() {
  Secrets().Save();
  Preferences().Save();
}

void UserAccount::userSignOut() {
  currentUser.ClearAllData();
  setLastLoginTime("");
  MetaLog::Log("user account data cleared!");
}

bool UserAccount::isLoginValid() {
  const bool timesKnown = !lastLoginTime().empty() && !expiresTime().empty();
  if (timesKnown && !currentUser.uid().empty()) return true;
  currentUser.ClearAllData();
  MetaLog::Log(timesKnown ? "user has not login" : "last login time unknow");
  return false;
}

}  // namespace corvane

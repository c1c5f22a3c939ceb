/*
 * Finds the outfit that an avatar should wear and hands it to a callback. LoadUserData prefers the
 * signed-in user's cached outfit to a request, while LoadUserDataById asks the web service. In
 * both, a save that OwedOver returns can take the place of the fetched record, and OrDefault fills
 * in when no outfit could be read.
 */
#include "avatar/pinch_model_base.h"

#include "engine/core/log.h"
#include "shell/core/user_account.h"
#include "shell/link/web_service.h"

namespace corvane {

// The callback runs before this returns when the cache serves, and otherwise with the reply.
void PinchModelBase::LoadUserData(bool useBSModel,
                                  std::function<void(UserGender, const Outfit&)> callback) {
  const CurrentUser& signedIn = SignedInUser();
  if (const Outfit cached = UserWearingData::FromJson(signedIn.UserWearing)) {
    if (signedIn.gender() != UserGender::Male && signedIn.gender() != UserGender::Famale)
      LogError("性别错误");
    return callback(signedIn.gender(), cached);
  }
  WebService::ShareInstence().FetchWearingProfile(
      signedIn.uid(), [useBSModel, uid = signedIn.uid(), callback = std::move(callback)](
                          const std::shared_ptr<WearingData>& record, const auto& error) {
        CurrentUser& user = SignedInUser();
        // Another user may have signed in while the request ran; then, as after an error, the
        // callback is not called at all.
        if (error || !record || user.uid() != uid) return;
        // After a failed refresh the user's gender is a guess, and the record may be the other's.
        const bool fits = record->GetGender(user.gender()) == user.gender();
        const CurrentUser::OwedOutfit* owed = user.OwedOver(uid, record->RecordKey());
        // The owed outfit counts only for the user's present gender: with a man signed in, an owed
        // outfit for a woman is passed over and a fitting record is used.
        const std::string json = owed && owed->gender == user.gender() ? owed->outfitJson
                                 : fits                                ? record->GetWearingData()
                                                                       : "";
        // A refresh or a save since the request knows better than this reply.
        if (user.UserWearing.empty()) user.UserWearing = json;
        // A default outfit made here goes to the callback only and is not stored in UserWearing.
        callback(user.gender(), OrDefault(UserWearingData::FromJson(json), user.gender(),
                                          useBSModel, user.countryCode));
      });
}

void PinchModelBase::LoadUserDataById(
    std::string_view uid, bool useBSModel, std::string countryCode,
    std::function<void(UserGender, const Outfit&, const std::shared_ptr<WearingData>&)> callback) {
  if (uid.empty()) return;
  // The reply can come after the caller's text is gone, so uid is captured as a string of its own.
  WebService::ShareInstence().FetchWearingProfile(
      uid,
      [=, uid = std::string(uid)](const std::shared_ptr<WearingData>& record, const auto& error) {
        // Unlike in LoadUserData, a failure reaches the callback, as a man with a null outfit and
        // a null record.
        if (error || !record) return callback(UserGender::Male, nullptr, nullptr);
        // The signed-in user's own newest save stands for the record, as in every other scene.
        const CurrentUser::OwedOutfit* owed = SignedInUser().OwedOver(uid, record->RecordKey());
        const UserGender gender = owed ? owed->gender : record->GetGender(UserGender::Famale);
        const std::string json = owed ? owed->outfitJson : record->GetWearingData();
        callback(gender,
                 OrDefault(UserWearingData::FromJson(json), gender, useBSModel, countryCode),
                 record);
      });
}

void PinchModelBase::LoadUserDataByWearing(std::string_view wearing,
                                           const std::function<void(const Outfit&)>& callback) {
  // OrDefault is not applied here, so the callback gets just what the decoding gives.
  callback(UserWearingData::FromBase64(wearing));
}

// The result is never null; an outfit that is there comes back unchanged, whatever the other
// arguments say.
PinchModelBase::Outfit PinchModelBase::OrDefault(Outfit outfit, UserGender gender, bool useBSModel,
                                                 std::string_view countryCode) {
  if (outfit) return outfit;
  outfit = std::make_shared<UserWearingData>();
  outfit->addDefaultDecs(gender, useBSModel, countryCode);
  return outfit;
}

}  // namespace corvane

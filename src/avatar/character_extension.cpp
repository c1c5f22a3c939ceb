/*
 * Turns requests for avatars into the records that EntityExtension shows. Most entry points share
 * one path: start the outfit load, and when it arrives drop an expired visit, run the caller's
 * callback, fill the record and show it. The handle gets its position before the load starts, so
 * it can be read while the outfit is still on its way. Those loads may finish after the call has
 * returned, so their callbacks hold copies of the request.
 */
#include "avatar/character_extension.h"

#include "avatar/entity_extension.h"
#include "avatar/pinch_model_base.h"
#include "shell/core/user_account.h"

namespace corvane::CharacterExtension {
namespace {

using Outfit = std::shared_ptr<UserWearingData>;

// A request without a visit token never counts as abandoned.
bool Abandoned(const BaseShowData& request) { return request.visit && request.visit->expired(); }

// The handle is optional; ShowLiveCharacter passes none.
void PlaceHandle(const Handle& handle, const BaseShowData& request) {
  if (handle) handle->characterPosition = request.Position;
}

/// The record with what every display avatar takes from its request.
std::shared_ptr<CharacterSingleData> MakeSingleData(const BaseShowData& request, std::string uid,
                                                    UserGender gender, Outfit outfit,
                                                    Handle handle) {
  auto data = std::make_shared<CharacterSingleData>(
      EntityExtension::EntityIdOrNew(request.EntityId), static_cast<int>(gender));
  data->SetUid(std::move(uid));
  data->WearingData = std::move(outfit);
  data->Position = request.Position;
  data->Rotation = request.Rotation;
  data->CanControl = request.Controllable;
  data->Layer = request.Layer;
  data->From = request.From;
  data->extension = std::move(handle);
  data->useBSModel = request.useBSModel;
  return data;
}

// The caller's `show` function is the only difference between the live and the single avatar. It
// is a plain function pointer, so the callback can copy it.
void ShowSignedInUser(const MainShowData& request, Handle handle, OutfitCallback callback,
                      void (*show)(std::shared_ptr<CharacterSingleData>)) {
  PlaceHandle(handle, request);
  PinchModelBase::LoadUserData(request.useBSModel, [=](UserGender gender, const Outfit& outfit) {
    // Tested before the callback, because what the callback refers to may have gone together with
    // the visit.
    if (Abandoned(request)) return;
    // The callback and the record share one outfit object, so a change the callback makes to it
    // reaches the avatar.
    if (callback) callback(outfit);
    // The uid and nickname are read when the outfit arrives, not when the avatar was asked for.
    const auto data = MakeSingleData(request, SignedInUser().uid(), gender, outfit, handle);
    data->UserName = SignedInUser().nickname();
    data->HasFollowCamera = request.HasFollowCamera;
    data->ShowName = request.ShowName;
    data->ClickAble = request.ClickAble;
    data->countryCode = request.countryCode;
    show(data);
  });
}

}  // namespace

void ShowLiveCharacter(const MainShowData& request, OutfitCallback callback) {
  ShowSignedInUser(request, nullptr, std::move(callback), &EntityExtension::ShowCharacterLive);
}

void ShowMyCharacter(const MainShowData& request, Handle handle, OutfitCallback callback) {
  ShowSignedInUser(request, std::move(handle), std::move(callback),
                   &EntityExtension::ShowCharacterSingle);
}

void ShowOtherByID(const OtherShowData& request, Handle handle, OutfitRecordCallback callback) {
  PlaceHandle(handle, request);
  // The signed-in user wears the base and the defaults of their own area wherever they are shown,
  // so in their own space the owner looks like the visitor beside them, whatever area the request
  // names. Another user's record names no area: they are dressed over the base of none, and the
  // request's area only picks their defaults.
  const bool isMe = request.Uid == SignedInUser().uid();
  const std::string countryCode = isMe ? SignedInUser().countryCode : request.countryCode;
  PinchModelBase::LoadUserDataById(
      request.Uid, request.useBSModel, countryCode,
      [=](UserGender gender, const Outfit& outfit, const std::shared_ptr<WearingData>& record) {
        if (Abandoned(request)) return;
        if (callback) callback(outfit, record);
        const auto data = MakeSingleData(request, request.Uid, gender, outfit, handle);
        if (isMe) data->countryCode = countryCode;
        data->ShowName = request.ShowName;
        data->ClickAble = request.ClickAble;
        data->NeedCollider = request.NeedCollider;
        EntityExtension::ShowCharacterSingle(data);
      });
}

// The load always uses the plain model and the signed-in user's country code, whatever the request
// says. Of the request's base fields only the entity id and the visit matter here; position,
// rotation and layer do not reach the record.
void ShowCharacterGift(const ShowGiftData& request, OutfitRecordCallback callback) {
  PinchModelBase::LoadUserDataById(
      request.Uid, false, SignedInUser().countryCode,
      [=](UserGender gender, const Outfit& outfit, const std::shared_ptr<WearingData>& record) {
        if (Abandoned(request)) return;
        if (callback) callback(outfit, record);
        const auto data = std::make_shared<CharacterGiftData>(
            EntityExtension::EntityIdOrNew(request.EntityId), static_cast<int>(gender));
        data->Uid = request.Uid;
        data->WearingData = outfit;
        data->EffectList = request.EffectList;
        data->ExtraList = request.ExtraList;
        data->liveGiftForm = request.liveGiftForm;
        EntityExtension::ShowCharacterGift(data);
      });
}

// The outfit comes with the request, so nothing is looked up by uid. There is no callback and no
// visit check, and ShowName and ClickAble are not passed on.
void ShowOtherByData(const OtherShowDetailData& request, Handle handle) {
  PlaceHandle(handle, request);
  // The callback captures by reference, so it relies on running before this function returns.
  PinchModelBase::LoadUserDataByWearing(request.Wearing, [&](const Outfit& outfit) {
    const auto data = MakeSingleData(request, request.Uid, request.Gender, outfit, handle);
    data->countryCode = request.countryCode;
    EntityExtension::ShowCharacterSingle(data);
  });
}

}  // namespace corvane::CharacterExtension

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/entity_data.h"
#include "engine/scene/layers.h"

/// Asks for an avatar: loads the outfit, hands it to the caller's callback (which may be empty),
/// and then shows the entity. With a cached outfit all of that happens inside the call.
namespace corvane::CharacterExtension {

using corvane::CharacterFrom;

struct BaseShowData {
  int EntityId = 0;  ///< 0 makes a new one.
  Vec3 Position{0};
  Quat Rotation = kNoRotation;
  bool Controllable = false;
  bool HasFollowCamera = false;
  bool NeedCollider = false;
  bool ShowName = false;
  bool ClickAble = false;
  bool useBSModel = false;
  std::string countryCode;
  Vec3 LocalScale{1};  ///< Carried only.
  int Layer = *FindLayer("Player");
  CharacterFrom From = CharacterFrom::Scene;
  /// An outfit that arrives after this has expired is dropped: no callback, no avatar.
  std::optional<Scope::Token> visit;
};

/// The signed-in user's avatar.
struct MainShowData : BaseShowData {};

struct OtherShowData : BaseShowData {
  explicit OtherShowData(std::string uid) : Uid(std::move(uid)) {}

  std::string Uid;
};

struct OtherShowDetailData : OtherShowData {
  OtherShowDetailData(std::string uid, UserGender gender, std::string wearing)
      : OtherShowData(std::move(uid)), Gender(gender), Wearing(std::move(wearing)) {}

  UserGender Gender;
  std::string Wearing;  ///< Base64 of the outfit JSON.
};

struct ShowGiftData : OtherShowData {
  /// `form` is a `GiftPlayer`.
  ShowGiftData(std::string uid, Tracked* form, std::vector<int> extraList,
               std::optional<GiftEffectList> effectList)
      : OtherShowData(std::move(uid)),
        ExtraList(std::move(extraList)),
        EffectList(std::move(effectList)),
        liveGiftForm(form) {}

  std::vector<int> ExtraList;
  std::optional<GiftEffectList> EffectList;
  Ref<Tracked> liveGiftForm;
};

using Handle = std::shared_ptr<CharacterDataExtension>;
using OutfitCallback = std::function<void(const std::shared_ptr<UserWearingData>&)>;
/// Both are null when the outfit could not be fetched; the avatar then wears the male default.
using OutfitRecordCallback = std::function<void(const std::shared_ptr<UserWearingData>&,
                                                const std::shared_ptr<WearingData>&)>;

// When the signed-in user's outfit cannot be fetched, these two show nothing.
void ShowLiveCharacter(const MainShowData& request, OutfitCallback callback);
void ShowMyCharacter(const MainShowData& request, Handle handle, OutfitCallback callback);

// For an empty uid, these two show nothing.
void ShowOtherByID(const OtherShowData& request, Handle handle, OutfitRecordCallback callback);
void ShowCharacterGift(const ShowGiftData& request, OutfitRecordCallback callback);

void ShowOtherByData(const OtherShowDetailData& request, Handle handle);

}  // namespace corvane::CharacterExtension

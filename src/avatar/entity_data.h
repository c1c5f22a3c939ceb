#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/outfit.h"
#include "engine/core/math.h"
#include "engine/core/user_data.h"

namespace corvane {

class CharacterSingle;
struct DRGiftPoseEffectCfg;

/// What every entity is shown with.
struct EntityData : UserData::Record {
  EntityData(int entityId, int typeId) : Id(entityId), TypeId(typeId) {}

  int Id;
  /// An Entity row for a prop, the gender for an avatar, a CharacterDec row for a part.
  int TypeId;
  /// Local. Zero and no rotation leave the template's own.
  Vec3 Position{0};
  Quat Rotation = kNoRotation;
};

struct CharacterBaseData : EntityData {
  using EntityData::EntityData;
};

/// An avatar, whose type id is its gender.
struct AvatarData : CharacterBaseData {
  AvatarData(int entityId, int typeId)
      : CharacterBaseData(entityId, typeId), Gender(static_cast<UserGender>(typeId)) {}

  UserGender Gender;
};

enum class CharacterFrom { Profile = 0, Scene = 1 };

/// The handle through which a caller keeps hold of a display avatar.
struct CharacterDataExtension {
  /// Nothing while the avatar is not shown.
  void HideCharacter() const;
  /// The avatar moves there in its next update.
  void ChangePosition(Vec3 position) { characterPosition = position; }
  /// Actions go through the avatar's `OnPlayAction`; this does nothing.
  void RunAction(int /*actionId*/) const {}

  Vec3 characterPosition{0};
  Ref<CharacterSingle> characterSingle;  ///< Set by the avatar when it is shown.
};

/// A display avatar, or the live one.
struct CharacterSingleData : AvatarData {
  using AvatarData::AvatarData;

  const std::string& Uid() const { return uid_; }
  /// Also sets `IsMe`.
  void SetUid(std::string uid);

  std::shared_ptr<UserWearingData> WearingData;  ///< Null for the default outfit.
  std::vector<int> ExtraDec;
  bool IsMe = false;
  std::string UserName;
  std::string Logo;
  bool CanControl = false;
  bool HasFollowCamera = false;
  bool ShowName = false;
  bool ClickAble = false;
  bool NeedCollider = false;
  int Layer = 0;
  bool useBSModel = false;
  std::string countryCode;
  std::shared_ptr<CharacterDataExtension> extension;
  CharacterFrom From = CharacterFrom::Profile;

 private:
  std::string uid_;
};

/// Rows of the GiftPoseEffectCfg table; none is null.
using GiftEffectList = std::vector<const DRGiftPoseEffectCfg*>;

struct CharacterGiftData : AvatarData {
  using AvatarData::AvatarData;

  std::string UserName;
  std::shared_ptr<UserWearingData> WearingData;  ///< Null for the default outfit.
  std::vector<int> ExtraList;                    ///< Decorations put on over the outfit.
  std::optional<GiftEffectList> EffectList;
  std::string Uid;
  Ref<Tracked> liveGiftForm;  ///< A `GiftPlayer`.
};

/// An editor avatar.
struct CharacterShopData : AvatarData {
  /// A position or rotation that is next to none counts as none.
  CharacterShopData(int entityId, int typeId, Vec3 position = Vec3(0),
                    Quat rotation = Quat(0, 0, 0, 0));

  std::string countryCode;
};

/// A decoration part.
struct CharacterDecData : EntityData {
  using EntityData::EntityData;

  UserGender Gender = UserGender::Unkonw;
  Constant::NodeType NodeType{};
  std::string AssetName;
  std::string AssetColor;  ///< Hexadecimal digits without "#"; empty keeps the part's own.
  int FatherID = 0;        ///< The entity id of the avatar that wears it.
  int Layer = 0;
};

struct CharacterBuffData : EntityData {
  using EntityData::EntityData;
};

struct CharacterCameraData : EntityData {
  using EntityData::EntityData;
};

/// The show camera.
struct MianCameraData : EntityData {
  using EntityData::EntityData;
};

struct PlayerMainCameraData : EntityData {
  using EntityData::EntityData;
};

/// A scene effect of a gift.
struct EffectData : EntityData {
  using EntityData::EntityData;

  int effectId = 0;
  bool isPlayWake = false;  ///< Plays as soon as it is shown.
  Vec3 offSetPos{0};
  Vec3 offSetScale{0};
  Vec3 offSetRota{0};
};

}  // namespace corvane

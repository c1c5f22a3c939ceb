/*
 * Ties records and handles to the running program: hiding goes through the entity service, and
 * IsMe is decided against the user signed in when the uid is set.
 */
#include "avatar/entity_data.h"

#include "avatar/character_single.h"
#include "avatar/type_utils.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"

namespace corvane {

void CharacterDataExtension::HideCharacter() const {
  if (characterSingle) GameEntry::Entity().Hide(*characterSingle);
}

void CharacterSingleData::SetUid(std::string uid) {
  // The comparison must come before the next line moves uid away.
  IsMe = uid == SignedInUser().uid();
  uid_ = std::move(uid);
}

CharacterShopData::CharacterShopData(int entityId, int typeId, Vec3 position, Quat rotation)
    : AvatarData(entityId, typeId) {
  if (!TypeUtils::SamePlace(position, Vec3(0))) Position = position;
  if (glm::dot(rotation, kNoRotation) <= 0.999999f) Rotation = rotation;
}

}  // namespace corvane

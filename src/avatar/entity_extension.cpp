/*
 * Turns a record into a request to the entity service. The avatar calls share ShowAvatar, which
 * takes the template from the Character row of the record's gender; parts take theirs from a
 * CharacterDec row and a gender folder, props from an Entity row. The record travels with the
 * request, so it is filled in before Show is called.
 */
#include "avatar/entity_extension.h"

#include "avatar/character_dec.h"
#include "avatar/character_gift.h"
#include "avatar/character_live.h"
#include "avatar/character_shop.h"
#include "avatar/character_single.h"
#include "data/asset_utility.h"
#include "data/tables.h"
#include "engine/core/log.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"

namespace corvane::EntityExtension {
namespace {

constexpr const char* kHumanGroup = "Human";

// The counter starts at 0 and is lowered before use, so the first id is -1 and 0 is not handed
// out; EntityIdOrNew relies on that to let 0 mean no id.
struct EntityIds {
  int s_SerialId = 0;
};

template <class Logic>
void ShowAvatar(const std::shared_ptr<AvatarData>& data, std::string_view unknownGenderError) {
  if (data->Gender == UserGender::Unkonw) {
    LogError("{}", unknownGenderError);
    // Written into the shared record, so that a logic which reads Gender from it later dresses a
    // man too.
    data->Gender = UserGender::Male;
  }
  const DRCharacter& row = RequireRow<DRCharacter>(static_cast<int>(data->Gender));
  GameEntry::Entity().Show(
      data->Id, EntityLogicOf<Logic>(),
      AssetUtility::GetEntityHuman(row.AssetName, std::nullopt, AssetUtility::kPackage),
      kHumanGroup, data);
}

// Data needs a UserName for the error text, which CharacterShopData lacks; ShowCharacterShop
// therefore calls ShowAvatar itself.
template <class Logic, class Data>
void ShowUserAvatar(const std::shared_ptr<Data>& data) {
  ShowAvatar<Logic>(data, "用户" + data->UserName + "的性别为0,逻辑错误，展示男生形象");
}

/// None for a row of no gender that parts are made for: it is reported and nothing is shown.
std::optional<std::string_view> PartFolder(const DRCharacterDec& row) {
  switch (row.Gender) {
    case UserGender::Unkonw:
      LogError("逻辑出错性别为0，展示男生形象");
      return "Male";
    case UserGender::Male:
      return "Male";
    case UserGender::Famale:
      return "Female";
    default:
      LogError("the gender {} of decoration {} is out of range", static_cast<int>(row.Gender),
               row.Id());
      return std::nullopt;
  }
}

}  // namespace

int GenerateEntityId() { return --Service<EntityIds>().s_SerialId; }

int EntityIdOrNew(int requested) { return requested != 0 ? requested : GenerateEntityId(); }

void ShowEntity(EntityLogicType logic, std::shared_ptr<EntityData> data) {
  const DREntity& row = RequireRow<DREntity>(data->TypeId);
  GameEntry::Entity().Show(data->Id, logic, AssetUtility::GetEntity(row.AssetName, row.UpdateType),
                           row.GroupName, data);
}

void ShowCharacterSingle(std::shared_ptr<CharacterSingleData> data) {
  ShowUserAvatar<CharacterSingle>(data);
}

void ShowCharacterLive(std::shared_ptr<CharacterSingleData> data) {
  ShowUserAvatar<CharacterLive>(data);
}

void ShowCharacterGift(std::shared_ptr<CharacterGiftData> data) {
  ShowUserAvatar<CharacterGift>(data);
}

int ShowCharacterShop(UserGender previewGender) {
  // When the signed-in user's gender is unknown as well, ShowAvatar settles on a man.
  if (previewGender == UserGender::Unkonw) previewGender = SignedInUser().gender();
  const auto data =
      std::make_shared<CharacterShopData>(GenerateEntityId(), static_cast<int>(previewGender));
  data->Position = {0, -10, 0};
  data->countryCode = SignedInUser().countryCode;
  ShowAvatar<CharacterShop>(data, "性别为0，逻辑错误，展示男生形象");
  return data->Id;
}

bool ShowCharacterDec(int decId, int fatherId, int layer, std::string color, int entityId) {
  const auto* row = FindRow<DRCharacterDec>(decId);
  if (!row) return false;
  const std::optional<std::string_view> folder = PartFolder(*row);
  if (!folder) return false;
  // The id is drawn after both checks, so a refused part uses up none.
  const auto data = std::make_shared<CharacterDecData>(EntityIdOrNew(entityId), decId);
  data->FatherID = fatherId;
  data->AssetColor = std::move(color);
  data->Layer = layer;
  data->NodeType = row->NodeType;
  GameEntry::Entity().Show(data->Id, EntityLogicOf<CharacterDec>(),
                           AssetUtility::GetEntityHuman(row->AssetName, *folder, row->UpdateType),
                           kHumanGroup, data);
  return true;
}

void HideEntityIfActive(EntityLogic* entity) {
  // An entity that is inactive or disabled is left alone.
  if (entity && entity->IsActiveAndEnabled()) GameEntry::Entity().Hide(*entity);
}

}  // namespace corvane::EntityExtension

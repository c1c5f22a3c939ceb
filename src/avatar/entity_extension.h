#pragma once

#include <memory>
#include <string>

#include "avatar/entity_data.h"
#include "framework/entity_logic.h"

/// Shows the module's entities: each operation picks the template, the logic and the group. A
/// missing Entity or Character row throws.
namespace corvane::EntityExtension {

/// -1, -2, -3 and so on; never the same twice in a run.
int GenerateEntityId();

/// `requested`, or a new id when that is 0.
int EntityIdOrNew(int requested);

/// Shows the prop of the Entity row `data->TypeId`.
void ShowEntity(EntityLogicType logic, std::shared_ptr<EntityData> data);

/// The same with a new id and a new `Data`; returns the id.
template <class Logic, class Data>
int ShowProp(int typeId) {
  const int id = GenerateEntityId();
  ShowEntity(EntityLogicOf<Logic>(), std::make_shared<Data>(id, typeId));
  return id;
}

// An avatar of unknown gender is logged as an error and shown as a man.
void ShowCharacterSingle(std::shared_ptr<CharacterSingleData> data);
void ShowCharacterLive(std::shared_ptr<CharacterSingleData> data);
void ShowCharacterGift(std::shared_ptr<CharacterGiftData> data);

/// An editor avatar; `Unkonw` stands for the signed-in user's gender. Returns its id.
int ShowCharacterShop(UserGender previewGender);

/// A part for the avatar `fatherId`; false when nothing is shown: for a decoration without a row,
/// and, reported as an error, for a row that is for neither gender alone.
bool ShowCharacterDec(int decId, int fatherId, int layer, std::string color, int entityId = 0);

/// `entity` may be null.
void HideEntityIfActive(EntityLogic* entity);

}  // namespace corvane::EntityExtension

/*
 * Prepares a decoration part's look before offering it to its avatar.
 */
#include "avatar/character_dec.h"

#include "avatar/character_base.h"
#include "avatar/decorations.h"
#include "shell/core/game_entry.h"

namespace corvane {

void CharacterDec::OnShow(const UserData& userData) {
  BaseEntityLogic::OnShow(userData);
  data = userData.As<CharacterDecData>();
  if (!data) return;

  Parts = Object().GetOrAdd<WearablePart>();
  if (!Parts->Renderers().empty()) {
    // Only the first renderer takes the layer and the colour; an empty colour leaves its material
    // as it is.
    SkinnedMeshRenderer& first = *Parts->Renderers().front();
    first.Object().layer = data->Layer;
    if (!data->AssetColor.empty()) first.FirstMaterial().color = ReadDecColor(data->AssetColor);
  }

  // The cast gives null both for a missing entity and for one that is no avatar, so either way the
  // part is hidden.
  auto* avatar = dynamic_cast<CharacterBase*>(GameEntry::Entity().Find(data->FatherID));
  if (!avatar || !avatar->IsActiveAndEnabled() || !avatar->PutOn(*this))
    GameEntry::Entity().Hide(*this);
}

}  // namespace corvane

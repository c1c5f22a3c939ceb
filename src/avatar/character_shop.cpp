/*
 * Holds the scale wanted for an editor avatar until the avatar is revealed and applies it then, so
 * a scale set during loading still takes effect.
 */
#include "avatar/character_shop.h"

#include "avatar/scene_context.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"

namespace corvane {

void CharacterShop::SetEntityLocalScale(Vec3 scale) {
  entityScale = scale;
  if (entityHasLoaded) Object().SetLocalScale(scale);
}

void CharacterShop::OnShow(const UserData& userData) {
  CharacterBase::OnShow(userData);
  Character = userData.As<CharacterShopData>();
  // Gives 1 when the avatar's gender is the signed-in user's, else 0.
  if (Character) entityScale = Vec3(Character->Gender == SignedInUser().gender() ? 1 : 0);
  rolateEnable = true;
}

void CharacterShop::OnDecLoadFinished() {
  entityHasLoaded = true;
  Object().SetLocalScale(entityScale);
  if (characterShowedAction) characterShowedAction();
  if (auto* editor = GameEntry::Procedure().CurrentAs<EditorContext>())
    editor->MarkDecChangeFinished();
}

}  // namespace corvane

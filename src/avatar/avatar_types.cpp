/*
 * Registers the avatar component and sets the callback that runs on leaving a state, stored under
 * a string key.
 */
#include "avatar/avatar_types.h"

#include "avatar/character_ext.h"
#include "avatar/character_gift.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component_registry.h"

namespace corvane {

void RegisterAvatarTypes() {
  RegisterComponents<CharacterExt>();
  Service<StateBehaviours>().onExit["CharacterAnimationControl"] = &CharacterAnimationControl;
}

}  // namespace corvane

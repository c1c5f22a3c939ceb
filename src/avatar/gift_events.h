#pragma once

#include "engine/scene/scene_object.h"

namespace corvane {

/// A gift's animation has finished on the avatar whose object is `sender`.
struct AnimOnCompeteEvent {
  SceneObject& sender;
};

/// The animation of the avatar whose object is `sender` asks for a scene effect.
struct AnimOnPlayKEvent {
  SceneObject& sender;
  int effectId = 0;
};

}  // namespace corvane

#pragma once

#include "corvane/corvane.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// What the running module shows now. `framework` is the framework's object.
api::Snapshot TakeSnapshot(SceneObject& framework);

}  // namespace corvane

#pragma once

#include "engine/core/ref.h"
#include "engine/core/services.h"
#include "engine/scene/scene_object.h"

// The components of the framework object exist once each, for the whole run.
namespace corvane::GameEntry {

template <class T>
struct ComponentSlot {
  Ref<T> component;
};

template <class T>
T& Fetched() {
  return *Service<ComponentSlot<T>>().component;
}

/// Adds one of the module's own components to the framework object.
template <class T>
void AddCustom(SceneObject& framework) {
  Service<ComponentSlot<T>>().component = framework.Add<T>();
}

}  // namespace corvane::GameEntry

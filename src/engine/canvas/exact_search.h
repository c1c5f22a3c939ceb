#pragma once

// Searches for a component of exactly one class. They run for every widget in every frame, where a
// search by dynamic_cast, or a comparison of type names, would be a large part of the frame's work.

#include <typeinfo>

#include "engine/scene/scene_object.h"

namespace corvane {

template <class T>
T* FindExactly(const SceneObject& object) {
  for (const auto& held : object.Components()) {
    Component& component = *held;
    // The module is linked into one image, in which a class has one type_info.
    if (&typeid(component) == &typeid(T)) return static_cast<T*>(&component);
  }
  return nullptr;
}

/// On `object`, which may be null, or else on its nearest ancestor that has one.
template <class T>
T* FindExactlyUpwards(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    if (T* found = FindExactly<T>(*object)) return found;
  }
  return nullptr;
}

}  // namespace corvane

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/services.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// The component classes that templates may name, a service.
struct ComponentRegistry {
  struct Factory {
    const std::type_info* type = nullptr;
    Component& (*add)(SceneObject&) = nullptr;
  };

  std::map<std::string, Factory, std::less<>> factories;
};

/// Lets templates name `T` so.
template <class T>
void RegisterComponent(std::string name) {
  Service<ComponentRegistry>().factories[std::move(name)] = {
      &typeid(T), [](SceneObject& object) -> Component& { return object.Add<T>(); }};
}

/// Lets templates name each class by its own name.
template <class... T>
void RegisterComponents() {
  (RegisterComponent<T>(TypeName(typeid(T))), ...);
}

}  // namespace corvane

/*
 * Looks a handler up by name among an object's components and calls it; the first component in the
 * list that offers the name wins, and later ones are not asked.
 */
#include "engine/scene/handler.h"

#include "engine/scene/fields.h"

namespace corvane {

BoundHandler FindHandler(const SceneObject& object, std::string_view name) {
  for (const auto& component : object.Components()) {
    if (BoundHandler handler = Fields::FindHandler(*component, name)) return handler;
  }
  return {};
}

bool CallHandler(const SceneObject& object, std::string_view name,
                 const HandlerArgument& argument) {
  const BoundHandler handler = FindHandler(object, name);
  if (handler) handler(argument);
  return handler != nullptr;
}

}  // namespace corvane

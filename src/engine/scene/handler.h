#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace corvane {

class SceneObject;

/// What a handler that is called by name can be given.
using HandlerArgument = std::variant<std::monostate, bool, int, float, std::string>;

/// A component's handler, bound to it weakly.
using BoundHandler = std::function<void(const HandlerArgument&)>;

/// The handler that a component of `object` offers under `name`; empty when there is none.
BoundHandler FindHandler(const SceneObject& object, std::string_view name);

/// Calls that handler; false when there is none.
bool CallHandler(const SceneObject& object, std::string_view name,
                 const HandlerArgument& argument = {});

}  // namespace corvane

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace corvane::bake {

/// Replaces every text "@name" of a JSON file by the theme's value of that name.
/// Throws for a name that the theme lacks.
std::string ApplyTheme(std::string_view json, const nlohmann::json& theme);

}  // namespace corvane::bake

/*
 * Scans the JSON text once from front to back, copying what lies between the quoted @ names and
 * putting the theme's values in their place.
 */
#include "theme.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace corvane::bake {

std::string ApplyTheme(std::string_view json, const nlohmann::json& theme) {
  std::string themed;
  for (std::size_t open = json.find("\"@"); open != json.npos; open = json.find("\"@")) {
    themed += json.substr(0, open);
    json.remove_prefix(open + 2);
    const std::string name(json.substr(0, json.find('"')));
    // A name as long as the rest of the text has no closing quote.
    if (!theme.contains(name) || name.size() == json.size()) {
      throw std::runtime_error(fmt::format("the theme has no value \"{}\"", name));
    }
    // The dump brings its own quotes where needed, so a number replaces the quoted name as a bare
    // number.
    themed += theme[name].dump();
    json.remove_prefix(name.size() + 1);
  }
  return themed.append(json);
}

}  // namespace corvane::bake

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/text.h"

namespace corvane {

/// Loads a file that is read once, such as a table, and leaves it out of the cache. After this call
/// has returned, and while `owner` lives, `parse` gets its content and may throw; then `done` gets
/// none, or an error that names the file.
void LoadAndParse(const Tracked& owner, const std::string& assetPath,
                  std::function<void(ByteSpan)> parse,
                  std::function<void(const std::optional<std::string>& error)> done);

}  // namespace corvane

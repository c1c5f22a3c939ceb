#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::bake {

/// What is wrong with the baked pack in `folder`; each fault names its culprit. It starts an engine
/// of its own, so none may be running.
std::vector<std::string> CheckPack(const std::filesystem::path& folder);

}  // namespace corvane::bake

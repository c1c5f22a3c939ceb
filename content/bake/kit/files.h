#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::bake {

/// The whole file. Fails, naming the file, when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

/// Creates the file's folder too.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file below `folder`, sorted, so that a bake does not depend on the directory's order.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

}  // namespace corvane::bake

/*
 * Gives the baker whole-file reading and writing as strings, and a sorted list of the files below
 * a folder.
 */
#include "bake/kit/files.h"

#include <algorithm>

#include "engine/io/files.h"

namespace corvane::bake {
namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& file) { return std::string(AsText(ReadFile(file))); }

void WriteWholeFile(const fs::path& file, std::string_view bytes) {
  WriteFileAtomically(fs::absolute(file), AsBytes(bytes));
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // The directory iterator's order is unspecified, and callers join file contents in this order.
  std::ranges::sort(files);
  return files;
}

}  // namespace corvane::bake

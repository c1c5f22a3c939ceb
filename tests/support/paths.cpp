/*
 * Names the folders that tests read from, and manages scratch folders that live as long as their
 * object.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace corvane {

namespace fs = std::filesystem;

fs::path ContentFolder() { return CORVANE_CONTENT_DIR; }

fs::path SourceFolder() { return CORVANE_SOURCE_DIR; }

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "corvane-test-XXXXXX";
  // Replaces the X's in place, so the path is only known afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Taken so that a failed removal does not throw from the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view content) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << content;
}

}  // namespace corvane

#include "host/data_folder.h"

#include <cstdlib>
#include <string>

#include "engine/core/error.h"

namespace corvane::devhost {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "corvane-host-XXXXXX";
  if (!mkdtemp(name.data())) Fail("cannot make the temporary folder {}", name);
  return name;
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path)
    : temporary_(path.empty()),
      path_(std::filesystem::absolute(temporary_ ? MakeTemporaryFolder() : path)) {}

DataFolder::~DataFolder() {
  std::error_code ignored;
  if (temporary_) std::filesystem::remove_all(path_, ignored);
}

}  // namespace corvane::devhost

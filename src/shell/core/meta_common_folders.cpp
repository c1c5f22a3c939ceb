#include <algorithm>
#include <vector>

#include "shell/core/meta_common.h"

namespace corvane::MetaCommon {
namespace {

namespace fs = std::filesystem;

/// Listed beforehand, so that the caller may change the folder while it walks.
std::vector<fs::directory_entry> Entries(const fs::path& dir) {
  return {fs::directory_iterator(dir), fs::directory_iterator()};
}

template <class Work>
bool Succeeds(Work work) {
  try {
    work();
    return true;
  } catch (const fs::filesystem_error&) {
    return false;
  }
}

void Move(const fs::path& dir, const fs::path& desDir, bool deleteDir) {
  const std::vector<fs::directory_entry> entries = Entries(dir);
  fs::create_directories(desDir);
  for (const fs::directory_entry& entry : entries) {
    const fs::path target = desDir / entry.path().filename();
    if (entry.is_directory()) {
      Move(entry, target, true);
      continue;
    }
    // Copied, not renamed: the two folders may lie on different volumes.
    if (!entry.path().native().ends_with(".meta")) {
      fs::copy_file(entry, target, fs::copy_options::overwrite_existing);
    }
    fs::remove(entry);
  }
  if (deleteDir) fs::remove(dir);
}

}  // namespace

bool DeleteDir(const fs::path& dir) {
  return Succeeds([&] {
    const std::vector<fs::directory_entry> entries = Entries(dir);
    const bool heldFile =
        std::ranges::any_of(entries, [](const auto& entry) { return !entry.is_directory(); });
    for (const fs::directory_entry& entry : entries) fs::remove_all(entry);
    if (!heldFile) fs::remove(dir);
  });
}

bool CopyFileAndDir(const fs::path& dir, const fs::path& desDir) {
  return Succeeds([&] {
    fs::create_directories(desDir);
    fs::copy(dir, desDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  });
}

bool MoveFileAndDir(const fs::path& dir, const fs::path& desDir, bool deleteDirFile) {
  return Succeeds([&] { Move(dir, desDir, deleteDirFile); });
}

}  // namespace corvane::MetaCommon

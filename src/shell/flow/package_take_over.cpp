#include "shell/flow/package_take_over.h"

#include <algorithm>
#include <memory>

#include "engine/core/error.h"
#include "engine/io/files.h"
#include "shell/core/meta_common.h"
#include "shell/core/meta_log.h"
#include "shell/flow/version_info.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

/// A stamp that cannot be read counts as that of another package.
bool IsStampOf(const VersionInfo& package, const fs::path& stamp) {
  try {
    const std::shared_ptr<VersionInfo> installed = VersionInfo::Parse(AsText(ReadFile(stamp)));
    return installed && installed->IsSamePackage(package);
  } catch (const Error&) {
    return false;
  }
}

/// Whether one folder is, or lies inside, the other.
bool Overlap(const fs::path& first, const fs::path& second) {
  const fs::path a = fs::weakly_canonical(first), b = fs::weakly_canonical(second);
  const auto [endOfA, endOfB] = std::ranges::mismatch(a, b);
  return endOfA == a.end() || endOfB == b.end();
}

void ReplaceContent(const fs::path& source, const fs::path& target, const fs::path& stamp) {
  if (!fs::is_directory(source)) Fail("{} is not a folder", source.string());
  if (Overlap(source, target)) Fail("{} overlaps {}", source.string(), target.string());
  // First, so that a folder left half emptied by a kill does not pass for its old package.
  fs::remove(stamp);
  MetaCommon::DeleteDir(target);
  MetaLog::Log("begin movePackageIfNeeded");
  if (!MetaCommon::CopyFileAndDir(source, target)) {
    fs::remove(stamp);  // The source may hold a version file of its own.
    Fail("{} could not be copied to {}", source.string(), target.string());
  }
  MetaLog::Log(fmt::format("movePackageIfNeeded copy from {} to {} success", source.string(),
                           target.string()));
}

void TakeOver(const fs::path& package, const fs::path& target) {
  const fs::path versionFile = package / VersionInfo::kFileName;
  if (!fs::exists(versionFile)) Fail("VersionInfo not exist");
  const Bytes versionText = ReadFile(versionFile);
  const std::shared_ptr<VersionInfo> version = VersionInfo::Parse(AsText(versionText));
  if (!version) Fail("{} is empty", versionFile.string());

  const fs::path stamp = target / VersionInfo::kFileName;
  if (IsStampOf(*version, stamp)) return MetaLog::Log("same package, don't need move package");
  ReplaceContent(package / "Android", target, stamp);
  try {
    WriteFileAtomically(stamp, versionText);
  } catch (const Error& error) {
    MetaLog::Log(fmt::format("Copy {}error!{}", versionFile.string(), error.what()));
  }
}

}  // namespace

void movePackageIfNeeded(const fs::path& package, const fs::path& readWriteFolder) {
  if (package.empty()) return;
  try {
    TakeOver(package, readWriteFolder);
  } catch (const std::exception& error) {
    MetaLog::LogError(fmt::format("movePackageIfNeeded failed, {}", error.what()));
  }
}

}  // namespace corvane

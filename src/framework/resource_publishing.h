#pragma once

#include <filesystem>
#include <string>

#include "framework/version_list.h"

// Turns a baked content folder (the one that holds "Assets") into what the package and updatable
// modes read. Equal input gives equal output. Failures name the file.

namespace corvane {

/// The versions that "AndroidVersion.txt" announces.
struct ResourceRelease {
  std::string latestGameVersion = "1.0.0";  ///< Modules with a lower SDK version do not update.
  int internalGameVersion = 1;
  int internalResourceVersion = 1;  ///< Raise it whenever the content changes.
};

/// Writes the version list into `content`, as package mode needs it.
void WritePackageList(const std::filesystem::path& content, const ResourceRelease& release = {});

/// Writes what a resource server serves: "AndroidVersion.txt", and the compressed list and
/// resources under "Android". Files of earlier releases stay, for modules that still use them.
VersionListDigest WriteResourceServer(const std::filesystem::path& content,
                                      const std::filesystem::path& target,
                                      const ResourceRelease& release = {});

/// Writes the package that a host hands over: "AndroidVersion.txt", and under "Android" a
/// read-write folder that holds every resource of the release.
VersionListDigest WriteHostPackage(const std::filesystem::path& content,
                                   const std::filesystem::path& target,
                                   const ResourceRelease& release = {});

}  // namespace corvane

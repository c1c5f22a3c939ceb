#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "framework/downloader.h"
#include "framework/event_bus.h"
#include "framework/resource_folder.h"
#include "framework/version_list.h"

namespace corvane {

// The events of `UpdateResources`. Lengths count compressed bytes.

/// Raised for each attempt.
struct ResourceUpdateStarted {
  std::string name;
};

struct ResourceUpdateProgressed {
  std::string name;
  int currentLength = 0;
};

struct ResourceUpdateSucceeded {
  std::string name;
  int compressedLength = 0;
};

/// Another attempt follows while `retryCount` is below `totalRetryCount`.
struct ResourceUpdateFailed {
  std::string name;
  std::string url;
  int retryCount = 0;
  int totalRetryCount = 0;
  std::string errorMessage;
};

struct ResourceCheck {
  int removedCount = 0;  ///< Installed resources that the newest list no longer has.
  int updateCount = 0;   ///< Resources that `UpdateResources` would download, and their sizes.
  std::int64_t totalLength = 0;
  std::int64_t totalCompressedLength = 0;
};

enum class UpdateResult {
  Updated,
  DownloadFailed,
  CannotStore,  ///< The data folder is full or read-only. What was installed before still works.
};

/// Brings the read-write folder up to the server's version. The steps go in the order below; every
/// download is checked against its length and hash before it is stored, and the new version takes
/// over only when all of its start-up resources are in.
class ResourceUpdater : public Tracked {
 public:
  using Failure = std::optional<Downloader::Failure>;

  ResourceUpdater(const EventBus& events, Downloader& downloader, std::filesystem::path folder);

  /// The address of the server's "Android/" folder. While it is empty nothing is downloaded, and an
  /// asset that is not installed is read from the content folder.
  std::string updatePrefix;

  /// Whether the installed list is absent or of another version.
  bool NeedsVersionList(int internalResourceVersion);

  /// Downloads the list. `done` follows after this call has returned, with an error that names the
  /// address when it failed.
  void UpdateVersionList(const VersionListDigest& digest,
                         std::function<void(const std::optional<std::string>& error)> done);

  /// Compares the folder with the newest list. Assets can be loaded from now on.
  ResourceCheck CheckResources();

  /// Downloads what the last check found. `done` is called once, and at once when that is nothing.
  void UpdateResources(std::function<void(UpdateResult)> done);

  const ResourceFolder& Folder() const { return folder_; }
  /// Null before the first check.
  const VersionList* Installed() const { return installed_ ? &*installed_ : nullptr; }
  /// Downloads a resource of the installed list, once however many ask for it.
  void Fetch(const PackedResource& resource, std::function<void(const Failure&)> done);

 private:
  struct Attempt {
    PackedResource resource;
    bool forUpdate = false;
    std::function<void(const Failure&)> done;
    int retryCount = 0;
  };

  std::string UrlOf(const std::string& remoteFile) const;
  bool IsInstalled(const PackedResource& resource) const;
  void Download(const Attempt& attempt);
  void EndAttempt(Attempt attempt, const Failure& failure);
  UpdateResult Commit();

  const EventBus& events_;
  Downloader& downloader_;
  ResourceFolder folder_;
  std::optional<VersionList> installed_;
  std::optional<VersionList> downloaded_;  // Newer than the installed list.
  std::vector<PackedResource> missing_;
  std::map<std::string, std::vector<std::function<void(const Failure&)>>> fetching_;
};

}  // namespace corvane

#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "framework/version_list.h"

namespace corvane {

/// The read-write folder: a version list, and those of its resources that have been downloaded.
///
/// A new version gathers in a staging folder and takes over at one moment, when its list is
/// written there. Killed before that, the old version stays whole, and what was staged is kept
/// for the next attempt; killed after it, `Open` finishes the move.
class ResourceFolder {
 public:
  explicit ResourceFolder(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }

  /// The installed list. An absent or unreadable one reads as empty, with version -1.
  VersionList Open() const;

  /// Whether a resource of the installed list has been downloaded.
  bool Has(const PackedResource& resource) const;
  /// Adds a resource of the installed list.
  void Add(const PackedResource& resource, std::string_view content) const;

  bool HasStaged(const PackedResource& resource) const;
  void Stage(const PackedResource& resource, std::string_view content) const;
  /// Installs `list` with what was staged for it, and deletes what it makes obsolete.
  void Commit(const VersionList& list) const;

 private:
  std::filesystem::path Staging() const { return path_ / "Staging"; }
  void FinishCommit(const VersionList& list) const;

  std::filesystem::path path_;
};

}  // namespace corvane

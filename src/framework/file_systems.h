#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "engine/io/database.h"
#include "engine/scene/component.h"

namespace corvane {

/// Named files kept inside one real file. A read or write that fails is logged as a warning, and
/// leaves the content as it was.
class VirtualFileSystem {
 public:
  const std::filesystem::path& Path() const { return path_; }
  int MaxFileCount() const { return maxFileCount_; }
  int MaxBlockCount() const { return maxBlockCount_; }

  /// The oldest first.
  const std::vector<std::string>& FileNames() const { return names_; }
  int FileCount() const { return static_cast<int>(names_.size()); }
  bool HasFile(std::string_view name) const;

  std::optional<Bytes> Read(std::string_view name);
  /// Adds or replaces. A file takes one slot and one block; false when either has run out.
  bool Write(std::string_view name, ByteSpan content);

 private:
  friend class FileSystems;

  explicit VirtualFileSystem(const std::filesystem::path& path) : path_(path), database_(path) {}

  std::filesystem::path path_;
  Database database_;
  int maxFileCount_ = 0;
  int maxBlockCount_ = 0;
  std::vector<std::string> names_;
};

/// Owns the open file systems. `Create` and `Load` log a warning and give null when they fail.
class FileSystems : public Component {
 public:
  /// An empty one, in the place of any file at `path`.
  VirtualFileSystem* Create(const std::filesystem::path& path, int maxFileCount, int maxBlockCount);
  VirtualFileSystem* Load(const std::filesystem::path& path);
  /// Closes it and deletes its file.
  void Destroy(const VirtualFileSystem& fileSystem);

 private:
  std::vector<std::unique_ptr<VirtualFileSystem>> open_;
};

}  // namespace corvane

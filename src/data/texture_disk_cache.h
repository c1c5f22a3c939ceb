#pragma once

#include <optional>
#include <string_view>

#include "engine/core/text.h"
#include "framework/file_systems.h"

namespace corvane {

/// Downloaded pictures, kept by name in one file of the data folder. When that file is full, its
/// content moves to one with twice the room, and a setting says which of the two is in use.
class TextureDiskCache {
 public:
  /// Opens the file when there is one; otherwise the first write creates it.
  void Open();

  bool HasFile(std::string_view name) const;
  std::optional<Bytes> Read(std::string_view name) const;
  bool Write(std::string_view name, ByteSpan content);

 private:
  void CheckFileSystem();
  void Migrate();

  VirtualFileSystem* fileSystem_ = nullptr;  // Owned by the framework.
};

}  // namespace corvane

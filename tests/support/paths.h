#pragma once

#include <filesystem>
#include <string_view>

namespace corvane {

/// The baked content pack.
std::filesystem::path ContentFolder();

/// The project's root.
std::filesystem::path SourceFolder();

/// A fresh folder that is deleted with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  /// Writes a file below it, making the folders on the way.
  void Write(std::string_view name, std::string_view content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace corvane

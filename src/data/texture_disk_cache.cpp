/*
 * Keeps pictures by name in a virtual file system that is opened if it exists and created by the
 * first write. Each write first makes sure there is room; a full file system is copied into one
 * twice as large under the other of two names. The setting holds the name in use, so the next run
 * opens the right one.
 */
#include "data/texture_disk_cache.h"

#include <filesystem>
#include <string>
#include <utility>

#include "shell/core/game_entry.h"

namespace corvane {
namespace {

constexpr std::string_view kNameSetting = "TextureFileSystemFullPath";
constexpr std::string_view kFirstName = "TextureFileSystem";
constexpr std::string_view kSecondName = "TextureFileSystemNew";
constexpr int kFirstFileCount = 64;
constexpr int kBlocksPerFile = 8;

std::string CurrentName() { return GameEntry::Setting().GetString(kNameSetting, kFirstName); }

std::filesystem::path PathOf(std::string_view name) {
  return GameEntry::PersistentDataPath() / (std::string(name) + ".dat");
}

// The blocks grow with the file count: 64 files get 512 blocks, and after one move 128 files get
// 1024.
VirtualFileSystem* Create(std::string_view name, int fileCount) {
  return GameEntry::FileSystem().Create(PathOf(name), fileCount, fileCount * kBlocksPerFile);
}

}  // namespace

void TextureDiskCache::Open() {
  const std::filesystem::path path = PathOf(CurrentName());
  std::error_code error;
  // With the `error_code` overload a failed look-up counts as no file and does not throw.
  if (std::filesystem::exists(path, error)) fileSystem_ = GameEntry::FileSystem().Load(path);
}

bool TextureDiskCache::HasFile(std::string_view name) const {
  return fileSystem_ && fileSystem_->HasFile(name);
}

std::optional<Bytes> TextureDiskCache::Read(std::string_view name) const {
  return fileSystem_ ? fileSystem_->Read(name) : std::nullopt;
}

bool TextureDiskCache::Write(std::string_view name, ByteSpan content) {
  // Must come before the write, as it may replace `fileSystem_` with a larger one. It can also
  // leave it null, in which case the write reports false.
  CheckFileSystem();
  return fileSystem_ && fileSystem_->Write(name, content);
}

void TextureDiskCache::CheckFileSystem() {
  if (!fileSystem_) fileSystem_ = Create(CurrentName(), kFirstFileCount);
  if (fileSystem_ && fileSystem_->FileCount() >= fileSystem_->MaxFileCount()) Migrate();
}

void TextureDiskCache::Migrate() {
  // The names alternate: the second move returns to the first name, whose file system the first
  // move destroyed.
  const std::string_view name = CurrentName() == kFirstName ? kSecondName : kFirstName;
  VirtualFileSystem* larger = Create(name, fileSystem_->MaxFileCount() * 2);
  // The full file system stays in use, and the next write tries the move again.
  if (!larger) return;
  for (const std::string& file : fileSystem_->FileNames()) {
    if (const auto content = fileSystem_->Read(file)) larger->Write(file, *content);
  }
  // Named only once it is whole, so that a kill on the way leaves the old cache in use.
  GameEntry::Setting().SetString(kNameSetting, name);
  // Saved before the old file system is destroyed; otherwise a kill in between would leave the
  // setting naming one that is gone.
  GameEntry::Setting().Save();
  GameEntry::FileSystem().Destroy(*std::exchange(fileSystem_, larger));
}

}  // namespace corvane

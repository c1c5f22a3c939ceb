/*
 * Stores named files as rows of one database file, with a second table for the limits. Create
 * writes the tables and then goes through Load, which opens the system for use and puts it in
 * open_. The names are mirrored in memory, so HasFile and FileCount need no query. An Error thrown
 * on the way ends in Try, which turns it into false.
 */
#include "framework/file_systems.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace corvane {
namespace {

template <class Operation>
bool Try(const Operation& operation) {
  try {
    operation();
    return true;
  } catch (const Error& error) {
    LogWarning("A file system failed: {}", error.what());
    return false;
  }
}

void DeleteFile(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace

bool VirtualFileSystem::HasFile(std::string_view name) const {
  return std::ranges::find(names_, name) != names_.end();
}

std::optional<Bytes> VirtualFileSystem::Read(std::string_view name) {
  std::optional<Bytes> content;
  Try([&] {
    database_.Run("SELECT content FROM files WHERE name = ?", {name},
                  [&](auto row) { content.emplace(row[0].begin(), row[0].end()); });
  });
  return content;
}

bool VirtualFileSystem::Write(std::string_view name, ByteSpan content) {
  const bool isNew = !HasFile(name);
  // The smaller limit counts, and only for new names: with limits of 16 files and 10 blocks an
  // eleventh name is refused, while replacing one of the ten goes ahead.
  if (isNew && FileCount() >= std::min(maxFileCount_, maxBlockCount_)) return false;
  return Try([&] {
    database_.Run("INSERT INTO files VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET content = ?2",
                  {name, AsText(content)});
    // Comes after the insert, which throws on failure, so a failed write adds no name.
    if (isNew) names_.emplace_back(name);
  });
}

VirtualFileSystem* FileSystems::Create(const std::filesystem::path& path, int maxFileCount,
                                       int maxBlockCount) {
  DeleteFile(path);
  const bool created = Try([&] {
    Database database(path);
    database.Transact([&] {
      database.Run("CREATE TABLE files (name TEXT PRIMARY KEY, content BLOB)");
      database.Run("CREATE TABLE limits (files INTEGER, blocks INTEGER)");
      database.Run("INSERT INTO limits VALUES (?, ?)",
                   {std::int64_t{maxFileCount}, std::int64_t{maxBlockCount}});
    });
  });
  return created ? Load(path) : nullptr;
}

VirtualFileSystem* FileSystems::Load(const std::filesystem::path& path) {
  const bool loaded = Try([&] {
    // Opening a missing path would make a new database, as Create relies on, so absence has to
    // fail here.
    if (std::error_code absent; !std::filesystem::exists(path, absent))
      Fail("{} does not exist", path.string());
    std::unique_ptr<VirtualFileSystem> system(new VirtualFileSystem(path));
    system->database_.Run("SELECT files, blocks FROM limits", {}, [&](auto row) {
      system->maxFileCount_ = ParseInt(row[0]);
      system->maxBlockCount_ = ParseInt(row[1]);
    });
    system->database_.Run("SELECT name FROM files ORDER BY rowid", {},
                          [&](auto row) { system->names_.emplace_back(row[0]); });
    // Comes last, so a failure above leaves open_ as it was, and after success back() is this
    // system.
    open_.push_back(std::move(system));
  });
  return loaded ? open_.back().get() : nullptr;
}

void FileSystems::Destroy(const VirtualFileSystem& fileSystem) {
  // Copied, since the erase frees the object that fileSystem refers to. The erase also closes the
  // database before its file is deleted.
  const std::filesystem::path path = fileSystem.Path();
  std::erase_if(open_, [&](const auto& open) { return open.get() == &fileSystem; });
  DeleteFile(path);
}

}  // namespace corvane

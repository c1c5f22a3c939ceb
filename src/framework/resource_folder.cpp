/*
 * Keeps downloaded resources on disk and replaces one version of them with the next. Staged files
 * wait under their remote names until `Commit` writes the new list beside them. `FinishCommit`
 * then deletes outdated files, moves the staged ones to their local names and moves the list last.
 * `Open` runs the same steps again when it finds a list still in staging, so each of them has to
 * tolerate work that is already done.
 */
#include "framework/resource_folder.h"

#include <exception>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

bool HasLength(const fs::path& file, std::size_t length) {
  std::error_code absent;
  // For a missing file the size is the largest `uintmax_t`, which no real length equals. Only
  // lengths are compared, not contents.
  return fs::file_size(file, absent) == length;
}

std::optional<VersionList> ReadList(const fs::path& folder) {
  const fs::path file = folder / VersionList::kLocalFile;
  if (std::error_code absent; !fs::exists(file, absent)) return std::nullopt;
  try {
    return VersionList::Parse(AsText(ReadFile(file)));
  } catch (const std::exception& error) {
    LogWarning("Ignoring the version list {}: {}", file.string(), error.what());
    return std::nullopt;
  }
}

/// The resource files in `folder` that are not those of `list`.
std::vector<fs::path> FindObsolete(const fs::path& folder, const VersionList& list) {
  // Without a readable old list no file counts as unchanged, so each one that the new list names
  // is read and compared.
  const VersionList old = ReadList(folder).value_or(VersionList());
  std::vector<fs::path> obsolete;
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(folder / "Game", absent)) {
    if (!entry.is_regular_file()) continue;
    const auto name = entry.path().lexically_relative(folder).replace_extension().generic_string();
    const PackedResource* now = list.Find(name);
    const PackedResource* before = old.Find(name);
    // A changed resource is read because an interrupted move may have replaced it already.
    const bool unchanged = now && before && now->hash == before->hash;
    // An outdated file must go even when nothing is staged to replace it: `Has` looks only at the
    // length, and would take an old file of 100 bytes for a new one of 100 bytes.
    if (!unchanged && !(now && now->Matches(AsText(ReadFile(entry.path()))))) {
      obsolete.push_back(entry.path());
    }
  }
  return obsolete;
}

}  // namespace

VersionList ResourceFolder::Open() const {
  try {
    if (const auto committed = ReadList(Staging())) FinishCommit(*committed);
  } catch (const std::exception& error) {
    // Some files may be the new version's by now, so the old list can vouch for none.
    LogWarning("Cannot finish the resource update: {}", error.what());
    return {.version = -1};
  }
  return ReadList(path_).value_or(VersionList{.version = -1});
}

bool ResourceFolder::Has(const PackedResource& resource) const {
  return HasLength(path_ / resource.LocalFile(), resource.Length());
}

void ResourceFolder::Add(const PackedResource& resource, std::string_view content) const {
  WriteFileAtomically(path_ / resource.LocalFile(), AsBytes(content));
}

bool ResourceFolder::HasStaged(const PackedResource& resource) const {
  return HasLength(Staging() / resource.RemoteFile(), resource.Length());
}

void ResourceFolder::Stage(const PackedResource& resource, std::string_view content) const {
  WriteFileAtomically(Staging() / resource.RemoteFile(), AsBytes(content));
}

void ResourceFolder::Commit(const VersionList& list) const {
  WriteFileAtomically(Staging() / VersionList::kLocalFile, AsBytes(list.Serialize()));
  FinishCommit(list);
}

void ResourceFolder::FinishCommit(const VersionList& list) const {
  // The search is complete before the first removal, so the folder does not change while it is
  // walked. It reads the old list, which is still in place here.
  for (const fs::path& file : FindObsolete(path_, list)) fs::remove(file);
  for (const auto& [name, resource] : list.resources) {
    // Such a resource is unchanged, was moved by an interrupted run, or has not been downloaded.
    if (!HasStaged(resource)) continue;
    const fs::path file = path_ / resource.LocalFile();
    fs::create_directories(file.parent_path());
    fs::rename(Staging() / resource.RemoteFile(), file);
  }
  // This comes after the other moves because the staged list is what makes `Open` resume. Were it
  // moved earlier, an interruption would strand the remaining staged files.
  fs::rename(Staging() / VersionList::kLocalFile, path_ / VersionList::kLocalFile);
  fs::remove_all(Staging());
}

}  // namespace corvane

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// What a version file says of the version list: lengths in bytes and CRC-32 values.
struct VersionListDigest {
  int length = 0;
  int hashCode = 0;
  int compressedLength = 0;
  int compressedHashCode = 0;
};

/// The unit of updating: the files of the pack that differ only in their extensions (a template
/// and its model, say), joined end to end.
struct PackedResource {
  struct File {
    std::string extension;  ///< From the first dot of the file name on.
    std::size_t length = 0;
  };

  std::string name;  ///< See `ResourceNameOf`.
  std::vector<File> files;
  std::uint32_t hash = 0;  ///< CRC-32 of the joined files.
  std::size_t compressedLength = 0;

  std::size_t Length() const;
  bool Matches(std::string_view content) const;
  /// Its file in the read-write folder.
  std::string LocalFile() const { return name + ".dat"; }
  /// Its compressed file on the server. The hash in the name keeps caches from mixing versions.
  std::string RemoteFile() const;
};

/// All resources of one version of the pack.
struct VersionList {
  /// Its file in the content folder and in the read-write folder.
  static constexpr std::string_view kLocalFile = "VersionList.json";
  /// Its compressed file on the server.
  static std::string RemoteFile(const VersionListDigest& digest);

  /// Fails on a malformed list, and on a name that would leave its folder.
  static VersionList Parse(std::string_view text);
  std::string Serialize() const;

  /// Null when the list has no resource of that name.
  const PackedResource* Find(std::string_view name) const;

  int version = 0;
  std::map<std::string, PackedResource, std::less<>> resources;
};

/// "Game/UpdateOnUse/Hat" for "Assets/Game/UpdateOnUse/Hat.object.json"; empty for a path outside
/// "Assets/".
std::string_view ResourceNameOf(std::string_view assetPath);

/// ".object.json" for the same path.
std::string_view ResourceExtensionOf(std::string_view assetPath);

/// Whether the resource is downloaded at start-up, or when an asset of it is first loaded. What is
/// neither ships with the module and is never updated.
bool UpdatesOnLoad(std::string_view resourceName);
bool UpdatesOnUse(std::string_view resourceName);

}  // namespace corvane

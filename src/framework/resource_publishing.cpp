/*
 * Groups the files under "Assets/Game" by resource name and writes them out with a version list
 * that describes them. ListResources builds the list and passes each resource, with its files
 * joined, to a callback that decides whether the resource stays in. Publish uses that callback to
 * write the resource files during the listing, then derives the digest from the finished list and
 * writes the version file last.
 */
#include "framework/resource_publishing.h"

#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/io/compression.h"
#include "engine/io/digest.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPlatformFolder = "Android";
constexpr std::string_view kVersionFile = "AndroidVersion.txt";

enum class Audience { Server, Host };

/// Lists the resources of `content`; `keep` may complete an entry, or leave it out.
VersionList ListResources(const fs::path& content, const ResourceRelease& release,
                          const std::function<bool(PackedResource&, const std::string&)>& keep) {
  // Sorted containers fix the order of resources, and of the files within one, whatever order the
  // directory walk yields. The hash and the joined bytes depend on that order.
  std::map<std::string, std::set<std::string>> pathsByName;
  for (const auto& entry : fs::recursive_directory_iterator(content / "Assets" / "Game")) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    const std::string path = entry.path().lexically_relative(content).generic_string();
    pathsByName[std::string(ResourceNameOf(path))].insert(path);
  }

  VersionList list;
  list.version = release.internalResourceVersion;
  for (const auto& [name, paths] : pathsByName) {
    PackedResource resource;
    resource.name = name;
    std::string joined;
    for (const std::string& path : paths) {
      // Sizes are recorded in the order in which the files are joined, so they mark the
      // boundaries: with sizes 10 and 5, the second file starts at offset 10 of 15 bytes.
      const Bytes file = ReadFile(content / path);
      resource.files.push_back({std::string(ResourceExtensionOf(path)), file.size()});
      joined += AsText(file);
    }
    resource.hash = Crc32(joined);
    // The callback runs before the resource is copied into the list, so a compressed length that
    // it sets ends up there.
    if (keep(resource, joined)) list.resources.emplace(name, resource);
  }
  // A name that modules would refuse fails here, while it can still be mended.
  return VersionList::Parse(list.Serialize());
}

void WriteVersionFile(const fs::path& target, const ResourceRelease& release,
                      const VersionListDigest& digest) {
  const Json info = {{"ForceUpdateGame", false},
                     {"LatestGameVersion", release.latestGameVersion},
                     {"InternalGameVersion", release.internalGameVersion},
                     {"InternalResourceVersion", release.internalResourceVersion},
                     {"UpdatePrefixUri", ""},
                     {"VersionListLength", digest.length},
                     {"VersionListHashCode", digest.hashCode},
                     {"VersionListCompressedLength", digest.compressedLength},
                     {"VersionListCompressedHashCode", digest.compressedHashCode}};
  WriteFileAtomically(target / kVersionFile, AsBytes(info.dump(2)));
}

VersionListDigest Publish(const fs::path& content, const fs::path& target,
                          const ResourceRelease& release, Audience audience) {
  const bool forServer = audience == Audience::Server;
  const auto write = [&](std::string_view name, std::string_view bytes) {
    WriteFileAtomically(target / kPlatformFolder / name, AsBytes(bytes));
  };
  // A resource that updates neither on load nor on use is neither written nor listed. Both
  // audiences record the compressed length, although a host gets the plain bytes.
  const auto writeResource = [&](PackedResource& resource, const std::string& joined) {
    if (!UpdatesOnLoad(resource.name) && !UpdatesOnUse(resource.name)) return false;
    const std::string compressed = Compress(joined);
    resource.compressedLength = compressed.size();
    write(forServer ? resource.RemoteFile() : resource.LocalFile(),
          forServer ? compressed : joined);
    return true;
  };

  const std::string list = ListResources(content, release, writeResource).Serialize();
  const std::string compressed = Compress(list);
  // The hashes are stored as signed numbers, so 0xffffffff becomes -1. The updater casts them back
  // before it compares.
  const VersionListDigest digest{static_cast<int>(list.size()), static_cast<int>(Crc32(list)),
                                 static_cast<int>(compressed.size()),
                                 static_cast<int>(Crc32(compressed))};
  // The server's list takes its file name from the digest, so the digest has to be complete before
  // this write. A host package holds the list uncompressed.
  if (forServer) {
    write(VersionList::RemoteFile(digest), compressed);
  } else {
    write(VersionList::kLocalFile, list);
  }
  // This comes last because the file announces the digest: whoever reads the new one finds the
  // list and the resources already in place.
  WriteVersionFile(target, release, digest);
  return digest;
}

}  // namespace

void WritePackageList(const fs::path& content, const ResourceRelease& release) {
  const VersionList list = ListResources(content, release, [](auto&, auto&) { return true; });
  WriteFileAtomically(content / VersionList::kLocalFile, AsBytes(list.Serialize()));
}

VersionListDigest WriteResourceServer(const fs::path& content, const fs::path& target,
                                      const ResourceRelease& release) {
  return Publish(content, target, release, Audience::Server);
}

VersionListDigest WriteHostPackage(const fs::path& content, const fs::path& target,
                                   const ResourceRelease& release) {
  return Publish(content, target, release, Audience::Host);
}

}  // namespace corvane

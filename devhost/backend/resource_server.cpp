#include "backend/resource_server.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

#include "engine/core/error.h"
#include "engine/io/digest.h"
#include "engine/io/files.h"
#include "framework/resource_publishing.h"

namespace corvane::devhost {
namespace {

namespace fs = std::filesystem;

/// A number above 0 that changes whenever a file of the pack does.
int VersionOf(const fs::path& content) {
  std::uint32_t sum = 0;
  for (const auto& entry : fs::recursive_directory_iterator(content / "Assets")) {
    sum += Crc32(fmt::format("{} {}", entry.path().string(),
                             entry.last_write_time().time_since_epoch().count()));
  }
  return static_cast<int>(sum % 1'000'000'000) + 1;
}

/// Has `write(release)` fill `target` anew, unless it already holds this version of the pack.
template <class Write>
void Refresh(const fs::path& content, const fs::path& target, Write write) {
  const int version = VersionOf(content);
  const fs::path stamp = target / fmt::format("{}.stamp", version);
  if (fs::exists(stamp)) return;
  fs::remove_all(target);
  write(ResourceRelease{.internalResourceVersion = version});
  WriteFileAtomically(stamp, AsBytes(""));
}

}  // namespace

ResourceServer::ResourceServer(fs::path content, fs::path folder)
    : content_(std::move(content)), folder_(std::move(folder)) {}

fs::path ResourceServer::HostPackage() {
  const fs::path package = folder_ / "package";
  Refresh(content_, package, [&](const ResourceRelease& release) {
    WriteHostPackage(content_, package, release);
    fs::remove_all(package / "Android/Game/UpdateOnLoad/DataTables");
  });
  return package;
}

void ResourceServer::Publish() {
  const fs::path server = folder_ / "resources";
  Refresh(content_, server,
          [&](const ResourceRelease& release) { WriteResourceServer(content_, server, release); });
}

std::optional<std::string> ResourceServer::Read(std::string_view path) const {
  try {
    return std::string(AsText(ReadFile(JoinInside(folder_ / "resources", path))));
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace corvane::devhost

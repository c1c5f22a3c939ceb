#include "framework/version_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/io/digest.h"

namespace corvane {
namespace {

constexpr std::string_view kAssetRoot = "Assets/";
constexpr std::size_t kLargestResource = std::size_t{64} << 20;

const Json& Field(const Json& record, const char* name,
                  bool (Json::*isRightKind)() const noexcept) {
  const auto found = record.find(name);
  if (found == record.end() || !((*found).*isRightKind)()) Fail("'{}' is missing or wrong", name);
  return *found;
}

template <class T>
T Number(const Json& record, const char* name, T most = std::numeric_limits<T>::max()) {
  const auto value = Field(record, name, &Json::is_number_unsigned).get<std::uint64_t>();
  if (std::cmp_greater(value, most)) Fail("'{}' is too large: {}", name, value);
  return static_cast<T>(value);
}

/// No part of such a name is empty or holds a dot, so it stays below its folder.
bool IsResourceName(std::string_view name) {
  return name.starts_with("Game/") && !name.ends_with('/') && name.find("//") == name.npos &&
         std::ranges::none_of(name,
                              [](unsigned char c) { return c < ' ' || c == '.' || c == '\\'; });
}

PackedResource ParseResource(const Json& record) {
  PackedResource resource;
  resource.name = Field(record, "name", &Json::is_string).get<std::string>();
  if (!IsResourceName(resource.name)) Fail("'{}' is not a resource name", resource.name);
  resource.hash = Number<std::uint32_t>(record, "hash");
  resource.compressedLength = Number(record, "compressedLength", kLargestResource);
  for (const Json& file : Field(record, "files", &Json::is_array)) {
    resource.files.push_back({Field(file, "extension", &Json::is_string).get<std::string>(),
                              Number(file, "length", kLargestResource)});
  }
  if (resource.Length() > kLargestResource) Fail("'{}' is too large", resource.name);
  return resource;
}

}  // namespace

std::size_t PackedResource::Length() const {
  std::size_t length = 0;
  for (const File& file : files) length += file.length;
  return length;
}

bool PackedResource::Matches(std::string_view content) const {
  return content.size() == Length() && Crc32(content) == hash;
}

std::string PackedResource::RemoteFile() const { return fmt::format("{}.{:08x}.z", name, hash); }

std::string VersionList::RemoteFile(const VersionListDigest& digest) {
  return fmt::format("VersionList.{:08x}.z", static_cast<std::uint32_t>(digest.hashCode));
}

VersionList VersionList::Parse(std::string_view text) {
  const Json document = ParseJson(text);
  VersionList list;
  list.version = Number<int>(document, "version");
  for (const Json& record : Field(document, "resources", &Json::is_array)) {
    const PackedResource resource = ParseResource(record);
    if (!list.resources.emplace(resource.name, resource).second) {
      Fail("'{}' is listed twice", resource.name);
    }
  }
  return list;
}

std::string VersionList::Serialize() const {
  Json records = Json::array();
  for (const auto& [name, resource] : resources) {
    Json files = Json::array();
    for (const auto& file : resource.files) {
      files.push_back({{"extension", file.extension}, {"length", file.length}});
    }
    records.push_back({{"name", name},
                       {"hash", resource.hash},
                       {"compressedLength", resource.compressedLength},
                       {"files", std::move(files)}});
  }
  return Json{{"version", version}, {"resources", std::move(records)}}.dump();
}

const PackedResource* VersionList::Find(std::string_view name) const {
  const auto found = resources.find(name);
  return found == resources.end() ? nullptr : &found->second;
}

std::string_view ResourceNameOf(std::string_view assetPath) {
  if (!assetPath.starts_with(kAssetRoot)) return {};
  assetPath.remove_suffix(ResourceExtensionOf(assetPath).size());
  return assetPath.substr(kAssetRoot.size());
}

std::string_view ResourceExtensionOf(std::string_view assetPath) {
  const std::size_t dot = assetPath.find('.', assetPath.rfind('/') + 1);
  return assetPath.substr(std::min(dot, assetPath.size()));
}

bool UpdatesOnLoad(std::string_view resourceName) {
  return resourceName.starts_with("Game/UpdateOnLoad/");
}

bool UpdatesOnUse(std::string_view resourceName) {
  return resourceName.starts_with("Game/UpdateOnUse/");
}

}  // namespace corvane

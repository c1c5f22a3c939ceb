#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json_members.h"

namespace corvane {

/// The version file of the resource server and of the host's package.
struct VersionInfo {
  static constexpr std::string_view kFileName = "AndroidVersion.txt";

  /// Null for an empty text and for "null"; throws for anything else that is no version file.
  static std::shared_ptr<VersionInfo> Parse(std::string_view text);

  bool IsSamePackage(const VersionInfo& other) const;

  std::string LatestGameVersion;  ///< Modules with a lower SDK version do not update.
  int InternalGameVersion = 0;
  int InternalResourceVersion = 0;
  bool ForceUpdateGame = false;
  std::string UpdatePrefixUri;
  int VersionListLength = 0;
  int VersionListHashCode = 0;
  int VersionListCompressedLength = 0;
  int VersionListCompressedHashCode = 0;

  CORVANE_JSON_MEMBERS(VersionInfo, ForceUpdateGame, LatestGameVersion, InternalGameVersion,
                       InternalResourceVersion, UpdatePrefixUri, VersionListLength,
                       VersionListHashCode, VersionListCompressedLength,
                       VersionListCompressedHashCode)
};

/// The two to four numbers of a dotted version, which compare as versions do: 1.2 is below 1.2.0.
/// Throws for any other text.
std::vector<int> ParseDottedVersion(std::string_view text);

}  // namespace corvane

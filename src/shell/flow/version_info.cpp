/*
 * Turns version texts into values that can be compared. Blank text gives null before any JSON is
 * read, and an error from the reader is thrown again with the file's name.
 */
#include "shell/flow/version_info.h"

#include <algorithm>

#include "data/json_record.h"
#include "engine/core/text.h"

namespace corvane {

std::shared_ptr<VersionInfo> VersionInfo::Parse(std::string_view text) {
  if (Trim(text).empty()) return nullptr;
  try {
    return ReadRecord<VersionInfo>(ParseJson(text));
  } catch (const Error& error) {
    Fail("{} is unreadable: {}", kFileName, error.what());
  }
}

bool VersionInfo::IsSamePackage(const VersionInfo& other) const {
  // A differing resource version, prefix or compressed size still counts as the same package.
  return InternalGameVersion == other.InternalGameVersion &&
         VersionListLength == other.VersionListLength &&
         VersionListHashCode == other.VersionListHashCode;
}

std::vector<int> ParseDottedVersion(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string_view part : Split(text, '.')) {
    // An unreadable part becomes -1, which the range check below refuses: "1.x" gives 1 and -1.
    numbers.push_back(TryParseInt(part).value_or(-1));
  }
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
    Fail("'{}' is not a dotted version", Excerpt(text));
  }
  return numbers;
}

}  // namespace corvane

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/color.h"

/// Small helpers. The area test is in data/area.h; tips, toasts and dialogs are in ui/.
namespace corvane::MetaCommon {

/// The Unix time as decimal text, in seconds and in milliseconds.
std::string GetTimeStamp();
std::string GetMilliseTimeStamp();

/// A duration of `t` seconds as "00:01:02:05" or "1day1:01:01"; negative counts as 0. With a `type`
/// other than 0, durations of an hour or more leave the seconds out.
std::string parseTimeSeconds(int64_t t, int type);

/// Reads RRGGBB or RRGGBBAA, ignoring "0x" and "#". Throws for anything shorter or not hexadecimal.
Color hexColor(std::string_view hex);

inline bool IsMobilePlatform() { return true; }
inline bool isRelseseProduct() { return true; }
/// "1" on a local network, "5" on carrier data, "3" when not reachable, "0" otherwise.
std::string getNetWorkType();

/// 32 lowercase hexadecimal digits.
std::string md5Encript(std::string_view content);
/// URL-safe Base64 without padding.
std::string HmacSha1Sign(std::string_view text, std::string_view key);
/// `md5Encript` of the HMAC's lowercase hexadecimal text.
std::string HmacSha256(std::string_view message, std::string_view secret);

// These give false at their first failure; what was done until then stays.

/// Deletes everything below `dir`, and `dir` itself unless it held a file directly.
bool DeleteDir(const std::filesystem::path& dir);
/// Copies everything below `dir` into `desDir`, replacing files of the same name.
bool CopyFileAndDir(const std::filesystem::path& dir, const std::filesystem::path& desDir);
/// The same, but moving; ".meta" files are deleted instead.
bool MoveFileAndDir(const std::filesystem::path& dir, const std::filesystem::path& desDir,
                    bool deleteDirFile = true);

}  // namespace corvane::MetaCommon

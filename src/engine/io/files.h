#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/text.h"

// Each of these throws an `Error` that names the file and the fault. Safe on any thread.
namespace corvane {

/// A whole file, or `length` bytes of it from `offset` on.
struct FileRange {
  std::filesystem::path file;
  size_t offset = 0;
  std::optional<size_t> length;
};

Bytes ReadFile(const std::filesystem::path& file);
Bytes ReadFileRange(const FileRange& range);

/// Creates the missing folders. A kill on the way leaves the old content or the new one.
void WriteFileAtomically(const std::filesystem::path& file, ByteSpan content);

/// `folder` / `name`, for a relative `name` that cannot lead out of `folder`.
std::filesystem::path JoinInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace corvane

#include "engine/io/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/error.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(const fs::path& path, ByteSpan content) {
  const File file(std::fopen(path.c_str(), "wbe"), &std::fclose);
  const bool written =
      file &&
      (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
      std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
  return written ? std::error_code() : LastError();
}

}  // namespace

Bytes ReadFile(const fs::path& path) { return ReadFileRange({path}); }

Bytes ReadFileRange(const FileRange& range) {
  const fs::path& path = range.file;
  std::error_code error;
  const size_t fileSize = fs::file_size(path, error);
  if (error) Fail("cannot read '{}': {}", path.string(), error.message());
  const size_t size = range.length.value_or(fileSize);
  if (range.offset + size > fileSize) Fail("cannot read '{}': it is truncated", path.string());
  Bytes content(size);
  const File file(std::fopen(path.c_str(), "rbe"), &std::fclose);
  if (!file || std::fseek(file.get(), static_cast<long>(range.offset), SEEK_SET) != 0 ||
      (size > 0 && std::fread(content.data(), size, 1, file.get()) != 1)) {
    Fail("cannot read '{}': {}", path.string(), LastError().message());
  }
  return content;
}

void WriteFileAtomically(const fs::path& path, ByteSpan content) {
  const fs::path partial = path.string() + ".partial";
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (!error) error = WriteAndSync(partial, content);
  if (!error) fs::rename(partial, path, error);
  if (!error) return;
  std::error_code ignored;
  fs::remove(partial, ignored);
  Fail("cannot write '{}': {}", path.string(), error.message());
}

fs::path JoinInside(const fs::path& folder, std::string_view name) {
  bool inside = name.find_first_of(std::string_view("\\\0", 2)) == name.npos;
  for (const std::string_view step : Split(name, '/')) inside &= !step.empty() && step != "..";
  if (!inside) Fail("'{}' is not a name inside its folder", Excerpt(name));
  return folder / name;
}

}  // namespace corvane

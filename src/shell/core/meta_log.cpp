#include "shell/core/meta_log.h"

#include <fmt/chrono.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/services.h"
#include "engine/core/text.h"
#include "shell/core/game_entry.h"

namespace corvane::MetaLog {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kMaxLogFileSize = 60000;
constexpr int kMaxLogFileCount = 5;

std::string_view LevelName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "ERROR";
    case LogType::Assert:
      return "ASSERT";
    case LogType::Warning:
      return "WARNING";
    case LogType::Log:
      return "LOG";
    case LogType::Exception:
      return "EXCEPTION";
  }
  return "INFO";
}

/// The first missing file; else the newest, unless that is full: then the next one, emptied.
fs::path ChooseFile(const fs::path& folder) {
  const auto file = [&](int number) { return folder / fmt::format("meta_log{}.txt", number); };
  std::error_code error;
  fs::create_directories(folder, error);
  int newest = 0;
  auto newestTime = fs::file_time_type::min();
  for (int number = 0; number < kMaxLogFileCount; ++number) {
    const fs::file_time_type written = fs::last_write_time(file(number), error);
    if (error) return file(number);
    if (written > newestTime) {
      newest = number;
      newestTime = written;
    }
  }
  if (fs::file_size(file(newest), error) <= kMaxLogFileSize) return file(newest);
  const fs::path next = file((newest + 1) % kMaxLogFileCount);
  fs::resize_file(next, 0, error);
  return next;
}

/// Created by the first line that goes to a file.
struct RunFile {
  fs::path curFullPath = ChooseFile(LogPath());
};

void Append(std::string_view line) {
  // Opened for each line, so that the host can collect complete files at any time.
  std::ofstream(Service<RunFile>().curFullPath, std::ios::app | std::ios::binary)
      << fmt::format("{:%Y-%m-%d %H:%M:%S}{}\n", fmt::localtime(std::time(nullptr)), line);
}

}  // namespace

void Log(std::string_view content, LogType type, bool toFile) {
  // Texts of the host and the back-ends are logged too, and none of them may add a line of its
  // own: the host reads the files line by line, each starting with its time.
  const std::string line = fmt::format("[{}]{}", LevelName(type), OneLine(content));
  WriteToConsole(type == LogType::Error ? LogType::Error : LogType::Log, line);
  if (toFile && !GameEntry::PersistentDataPath().empty()) Append(line);
}

void LogError(std::string_view content) { Log(content, LogType::Error); }

std::string LogPath() {
  std::error_code error;
  return fs::absolute(GameEntry::PersistentDataPath() / "CorvaneLog", error).string();
}

}  // namespace corvane::MetaLog

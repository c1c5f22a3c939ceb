#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

/// The module's levelled log: every line goes to the console and, on request, to one of five files
/// that take turns from run to run. Main thread only. Logging never fails its caller.
namespace corvane::MetaLog {

/// Writes "[LEVEL]" followed by `content` on one line: its line breaks and other controls are
/// escaped (see `WriteOnOneLine`), and valid UTF-8 is kept as it is. Only `LogType::Error` takes
/// the console's error channel, from where it reaches the host as an exception report.
void Log(std::string_view content, LogType type = LogType::Log, bool toFile = true);

/// Level ERROR, always to the file as well.
void LogError(std::string_view content);

/// The absolute path of the log folder. It is created with the first line written to a file.
std::string LogPath();

}  // namespace corvane::MetaLog

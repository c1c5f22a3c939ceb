#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/signal.h"

namespace corvane {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The engine's console, a service. Main thread only.
class Console {
 public:
  /// Where the lines end up, each on one line (see `WriteOnOneLine`); standard error unless
  /// replaced.
  std::function<void(LogType, std::string_view)> sink = &WriteToStandardError;

  /// The log-message event: text, stack trace, type. Lines written by its own handlers reach the
  /// sink but do not raise it again.
  Signal<std::string_view, std::string_view, LogType> logMessage;

  void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

  static void WriteToStandardError(LogType type, std::string_view text);

 private:
  bool raising_ = false;
};

/// Writes to the running module's console, or to standard error when there is none.
void WriteToConsole(LogType type, std::string_view text, std::string_view stackTrace = {});

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteToConsole(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteToConsole(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteToConsole(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace corvane

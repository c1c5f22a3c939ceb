#include "engine/core/log.h"

#include <cstdio>
#include <exception>

#include "engine/core/services.h"

namespace corvane {

void Console::Write(LogType type, std::string_view text, std::string_view stackTrace) {
  if (sink) sink(type, text);
  if (raising_) return;
  raising_ = true;
  logMessage(text, stackTrace, type);
  raising_ = false;
}

void Console::WriteToStandardError(LogType type, std::string_view text) {
  const char* prefix = type == LogType::Log       ? ""
                       : type == LogType::Warning ? "warning: "
                                                  : "error: ";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void WriteToConsole(LogType type, std::string_view text, std::string_view stackTrace) {
  if (Console* console = FindService<Console>()) {
    console->Write(type, text, stackTrace);
  } else {
    Console::WriteToStandardError(type, text);
  }
}

void ReportCurrentException(std::string_view where) noexcept {
  // Anything may be thrown, also by code that is not ours; what is not a std::exception has no
  // text of its own, but is reported all the same.
  const char* text = "unknown exception";
  try {
    throw;
  } catch (const std::exception& error) {
    text = error.what();
  } catch (...) {
  }
  try {
    WriteToConsole(LogType::Exception, text, where);
  } catch (...) {
    Console::WriteToStandardError(LogType::Exception, text);
  }
}

}  // namespace corvane

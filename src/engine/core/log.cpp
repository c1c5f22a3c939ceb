#include "engine/core/log.h"

#include <cstdio>
#include <exception>

#include "engine/core/services.h"
#include "engine/core/text.h"

namespace corvane {

void Console::Write(LogType type, std::string_view text, std::string_view stackTrace) {
  // One call, one line, whatever the text holds; the handlers of the event get it as it is.
  if (sink) sink(type, OneLine(text));
  if (raising_) return;
  raising_ = true;
  logMessage(text, stackTrace, type);
  raising_ = false;
}

void Console::WriteToStandardError(LogType type, std::string_view text) {
  const char* prefix = type == LogType::Log       ? ""
                       : type == LogType::Warning ? "warning: "
                                                  : "error: ";
  // Also written to when nothing else can be, so it escapes without allocating; the lock keeps
  // the pieces of one line together.
  flockfile(stderr);
  std::fputs(prefix, stderr);
  WriteOnOneLine(
      text, [](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), stderr); });
  std::fputc('\n', stderr);
  funlockfile(stderr);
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

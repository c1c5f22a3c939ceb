#pragma once

#include <string_view>

namespace corvane {

/// Reports the exception being handled through the console's log-message event; `where` takes the
/// place of a stack trace. Call it inside a catch block only.
void ReportCurrentException(std::string_view where) noexcept;

/// Runs `step`; an exception that leaves it is reported and goes no further. False when it threw.
template <class Step>
bool RunGuarded(std::string_view where, Step&& step) noexcept {
  try {
    step();
    return true;
  } catch (...) {
    ReportCurrentException(where);
    return false;
  }
}

}  // namespace corvane

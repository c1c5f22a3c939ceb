#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace corvane {

/// A failure that the frame loop survives. Its text names the offending value or file.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws an `Error` with the formatted text.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace corvane

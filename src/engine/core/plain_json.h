#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

/// Steps through JSON text without building a document, for texts that come many times a second.
/// It takes only a narrow, common form: every step that meets anything else gives up, returns
/// false or none, and leaves the cursor where that step began, so that the caller can hand the
/// whole text to the JSON reader, which then reads it and names its faults alike.
class PlainJsonCursor {
 public:
  explicit PlainJsonCursor(std::string_view text) : text_(text) {}

  /// Skips white space, then takes `c`.
  bool Accept(char c);
  /// Skips white space, then takes `word`.
  bool Literal(std::string_view word);
  /// Whether only white space is left.
  bool AtEnd();

  /// A string of printable ASCII without escapes.
  std::optional<std::string_view> String();
  /// A string of printable ASCII, whose escapes are any but \u.
  std::optional<std::string> EscapedString();
  /// A number in JSON's own form, which is narrower than what `from_chars` takes. A whole number
  /// is read as an integer, in which -0 is 0.
  std::optional<double> Number();

 private:
  std::nullopt_t Restart(size_t at);
  bool Take(char c);
  bool Digits();
  void SkipSpace();

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace corvane

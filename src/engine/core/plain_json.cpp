/*
 * Reads JSON tokens straight from the text, moving `at_` only past what was accepted. The public
 * steps skip white space first and build on `Take` and `Digits`, which report failure without
 * failing the whole read. A string or number that proves unsuitable goes through `Restart`, which
 * puts the cursor back on its first character.
 */
#include "engine/core/plain_json.h"

#include <charconv>
#include <string_view>

namespace corvane {
namespace {

bool IsPrintableAscii(char c) { return c >= 0x20 && c <= 0x7E; }

/// What an escape other than \u stands for, or 0.
char Unescaped(char c) {
  constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
  // The two strings pair up by position: `n` is at index 5, where `kTo` holds the line feed.
  const size_t at = kFrom.find(c);
  return at == std::string_view::npos ? 0 : kTo[at];
}

}  // namespace

bool PlainJsonCursor::Accept(char c) {
  SkipSpace();
  return Take(c);
}

bool PlainJsonCursor::Literal(std::string_view word) {
  SkipSpace();
  // Only a prefix is compared, so in "trueish" the word "true" is taken and "ish" is left for the
  // next step.
  if (!text_.substr(at_).starts_with(word)) return false;
  at_ += word.size();
  return true;
}

bool PlainJsonCursor::AtEnd() {
  SkipSpace();
  return at_ == text_.size();
}

std::optional<std::string_view> PlainJsonCursor::String() {
  if (!Accept('"')) return std::nullopt;
  const size_t start = at_;
  while (at_ < text_.size() && text_[at_] != '"') {
    // `start - 1` is the opening quote. Bytes of non-ASCII UTF-8 fail the printable test and end
    // up here too.
    if (!IsPrintableAscii(text_[at_]) || text_[at_] == '\\') return Restart(start - 1);
    ++at_;
  }
  if (at_ == text_.size()) return Restart(start - 1);
  // The view leads into the caller's text and must not outlive it. The increment steps past the
  // closing quote.
  return text_.substr(start, at_++ - start);
}

std::optional<std::string> PlainJsonCursor::EscapedString() {
  if (!Accept('"')) return std::nullopt;
  const size_t start = at_;
  std::string value;
  while (at_ < text_.size() && text_[at_] != '"') {
    char c = text_[at_++];
    if (!IsPrintableAscii(c)) return Restart(start - 1);
    if (c == '\\' && (at_ == text_.size() || !(c = Unescaped(text_[at_++])))) {
      return Restart(start - 1);
    }
    value += c;
  }
  if (at_ == text_.size()) return Restart(start - 1);
  ++at_;
  return value;
}

std::optional<double> PlainJsonCursor::Number() {
  SkipSpace();
  const size_t start = at_;
  Take('-');
  // A leading 0 stands alone, as JSON demands: "012" reads as 0 and leaves "12" for the next step.
  if (!Take('0') && !Digits()) return Restart(start);
  const size_t whole = at_;
  if (Take('.') && !Digits()) return Restart(start);
  if (Take('e') || Take('E')) {
    Take('+') || Take('-');
    if (!Digits()) return Restart(start);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, value);
  // `from_chars` also reports values out of range, so 1e999 is left to the caller's fallback.
  if (error != std::errc() || end != text_.data() + at_) return Restart(start);
  // An unmoved cursor means no fraction or exponent: -0 becomes 0, while -0.0 keeps its sign.
  return at_ == whole && value == 0 ? 0 : value;
}

std::nullopt_t PlainJsonCursor::Restart(size_t at) {
  at_ = at;
  return std::nullopt;
}

bool PlainJsonCursor::Take(char c) {
  if (at_ == text_.size() || text_[at_] != c) return false;
  ++at_;
  return true;
}

bool PlainJsonCursor::Digits() {
  const size_t start = at_;
  while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
  return at_ > start;
}

void PlainJsonCursor::SkipSpace() {
  while (at_ < text_.size() &&
         (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
    ++at_;
}

}  // namespace corvane

/*
 * Cuts, parses and escapes text held in string views. The number parsers share one template, which
 * trims its input and reports failure as an empty optional; `ParseInt` and `ParseFloat` build on
 * it and throw with an excerpt of the text. `ReadLineCharacter` decides for one character whether
 * it needs an escape, and `WriteOnOneLine` in the header calls it for whatever is not printable
 * ASCII. `Split` and `Trim` return views into their argument, whose characters must outlive the
 * result.
 */
#include "engine/core/text.h"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"

namespace corvane {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes no leading plus, so one is dropped here. "+-5" keeps its plus and therefore
  // fails instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // "12px" stops at the "p", short of `last`, and is refused. "inf" and "nan" do parse as floating
  // point, so they need the check for finite values.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // The rest after the last separator counts even when empty: "a," gives "a" and "", and an empty
  // text gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever without shortening the text, so it leaves the text
  // unchanged. Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::optional<int32_t> TryParseInt(std::string_view text) { return TryParse<int32_t>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

int32_t ParseInt(std::string_view text) {
  if (const auto value = TryParseInt(text)) return *value;
  Fail("'{}' is not a whole number", Excerpt(text));
}

float ParseFloat(std::string_view text) {
  if (const auto value = TryParseFloat(text)) return *value;
  Fail("'{}' is not a number", Excerpt(text));
}

LineCharacter ReadLineCharacter(std::string_view text) {
  int32_t end = 0;
  UChar32 code = 0;
  U8_NEXT(text.data(), end, static_cast<int32_t>(text.size()), code);
  // An ill-formed sequence is written byte by byte.
  LineCharacter character{code < 0 ? 1 : static_cast<size_t>(end), {}};
  char* const escape = character.escape.data();
  // `format_to_n` writes no terminator. The array starts out zeroed, and leaving its last byte
  // alone keeps the escape terminated.
  const size_t room = character.escape.size() - 1;
  if (code == '\n' || code == '\r' || code == '\t') {
    fmt::format_to_n(escape, room, "\\{}", code == '\n' ? 'n' : code == '\r' ? 'r' : 't');
  } else if (code < 0x20 || code == 0x7F) {
    // An ill-formed sequence has a negative code and lands here too, so the raw byte is printed
    // rather than the code.
    fmt::format_to_n(escape, room, "\\x{:02x}", static_cast<unsigned char>(text[0]));
  } else if ((code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
    fmt::format_to_n(escape, room, "\\u{:04x}", code);
  }
  return character;
}

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  WriteOnOneLine(text, [&](std::string_view piece) { line += piece; });
  return line;
}

std::string Excerpt(std::string_view text, size_t maxCharacters) {
  size_t characters = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const bool startsCharacter = (text[at] & 0xC0) != 0x80;
    // The cut waits for the first character beyond the limit: with a limit of 2, "ab" stays whole
    // and "abc" becomes "ab...". Continuation bytes are not counted, so a cut falls between
    // characters.
    if (startsCharacter && characters++ == maxCharacters) {
      return std::string(text.substr(0, at)) + "...";
    }
  }
  return std::string(text);
}

}  // namespace corvane

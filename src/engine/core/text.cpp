#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"

namespace corvane {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when there is none:
/// no overlong form, no surrogate, nothing above U+10FFFF.
size_t Utf8Length(std::string_view text) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // The range of the second byte.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (length == 0 || text.size() < length) return 0;
  for (size_t at = 1; at < length; ++at) {
    if (byte(at) < (at == 1 ? low : 0x80) || byte(at) > (at == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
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
  const size_t length = Utf8Length(text);
  LineCharacter character{std::max<size_t>(length, 1), {}};
  char* const escape = character.escape.data();
  const size_t room = character.escape.size() - 1;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead == '\n' || lead == '\r' || lead == '\t') {
    fmt::format_to_n(escape, room, "\\{}", lead == '\n' ? 'n' : lead == '\r' ? 'r' : 't');
  } else if (length == 0 || lead < 0x20 || lead == 0x7F) {
    fmt::format_to_n(escape, room, "\\x{:02x}", lead);
  } else if (lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
    // U+0080 to U+009F, whose second byte is the code point.
    fmt::format_to_n(escape, room, "\\u{:04x}", static_cast<unsigned char>(text[1]));
  } else if (text.starts_with("\u2028") || text.starts_with("\u2029")) {
    fmt::format_to_n(escape, room, "\\u{}", text[2] == '\xA8' ? "2028" : "2029");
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
    if (startsCharacter && characters++ == maxCharacters) {
      return std::string(text.substr(0, at)) + "...";
    }
  }
  return std::string(text);
}

}  // namespace corvane

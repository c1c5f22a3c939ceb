#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline std::string_view AsText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Folds ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Decimal, without the locale. Blanks around the number and a leading "+" are allowed; anything
/// else, a value out of range or one that is not finite gives nothing.
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// The same, but they throw an `Error` that quotes the text.
int32_t ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

/// One character of a text that is written on one line, and the escape that stands for it.
struct LineCharacter {
  size_t length;               ///< Its bytes: the UTF-8 sequence, or 1 for a stray byte.
  std::array<char, 8> escape;  ///< Zero-terminated; empty when it is written as it is.
};

/// Reads the character at the start of `text`, which is not empty. See `WriteOnOneLine`.
LineCharacter ReadLineCharacter(std::string_view text);

/// Hands `text` to `out` in pieces that no reader can take for more than one line. Control
/// characters are escaped: C0 as "\n", "\r", "\t" or "\x1b", DEL as "\x7f", C1 as "\u0085", and the
/// line and paragraph separators as "\u2028" and "\u2029"; so is a byte that is not part of
/// well-formed UTF-8 ("\xff"). All else, a backslash included, is kept, so escaping twice changes
/// nothing. Allocates nothing itself.
template <class Out>
void WriteOnOneLine(std::string_view text, Out&& out) {
  size_t kept = 0;  // The start of the run that is written as it is.
  for (size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      ++at;
      continue;
    }
    const LineCharacter character = ReadLineCharacter(text.substr(at));
    if (character.escape[0] != 0) {
      if (at > kept) out(text.substr(kept, at - kept));
      out(std::string_view(character.escape.data()));
      kept = at + character.length;
    }
    at += character.length;
  }
  if (kept < text.size()) out(text.substr(kept));
}

/// `text` as `WriteOnOneLine` writes it.
std::string OneLine(std::string_view text);

/// The start of `text`, short enough for an error message: at most `maxCharacters` code points of
/// UTF-8, never part of one, and "..." when some are left out.
std::string Excerpt(std::string_view text, size_t maxCharacters = 80);

}  // namespace corvane

#pragma once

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

/// The start of `text`, short enough for an error message: at most `maxCharacters` code points of
/// UTF-8, never part of one, and "..." when some are left out.
std::string Excerpt(std::string_view text, size_t maxCharacters = 80);

}  // namespace corvane

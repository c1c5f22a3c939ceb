/*
 * Converts colours between float channels, bytes, hex text and linear light, and blends them, in
 * functions that share no state.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace corvane {

Color32 ToColor32(const Color& color) {
  const auto byte = [](float v) {
    // Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255. NaN fails `v >
    // 0` and becomes 0, so the cast stays in range.
    return static_cast<uint8_t>(v > 0 ? std::min(v, 1.f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color ToColor(Color32 color) {
  return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

std::optional<Color> TryParseHtmlColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
    return std::nullopt;
  const size_t digits = text.size() < 6 ? 1 : 2;
  // Alpha keeps this 1 when the text has only three channels.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* const first = text.data() + i * digits;
    unsigned value = 0;
    // Stopping early means that a character is no hex digit, as in "1G".
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
      return std::nullopt;
    // One digit counts like the same digit doubled: 8 / 15 equals 0x88 / 255.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

float SrgbToLinear(float value) {
  return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float value) {
  return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

}  // namespace corvane

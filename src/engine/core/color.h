#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

/// The same in 8 bits a channel.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Color32&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

Color32 ToColor32(const Color& color);
Color ToColor(Color32 color);
Color Lerp(const Color& from, const Color& to, float t);

/// Reads "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA".
std::optional<Color> TryParseHtmlColor(std::string_view text);

float SrgbToLinear(float value);
float LinearToSrgb(float value);

}  // namespace corvane

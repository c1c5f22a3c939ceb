#pragma once

#include <cstdint>
#include <functional>

#include "bake/kit/shape.h"
#include "engine/gfx/image.h"

namespace corvane::bake {

/// The sRGB colour 0xRRGGBB, from 0 to 1.
constexpr vec3 Rgb(uint32_t hex) {
  return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f};
}

/// An sRGB colour as vertex colours hold it.
vec3 Linear(vec3 srgb);

Pixel ToPixel(vec4 srgb);

/// A picture of `color(uv)`: sRGB with straight alpha, (0, 0) at the top left.
Image PaintImage(int width, int height, const std::function<vec4(vec2)>& color);

}  // namespace corvane::bake

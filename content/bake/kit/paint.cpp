/*
 * Converts sRGB colours to linear ones or to bytes, and paints pictures by calling a function for
 * each pixel.
 */
#include "bake/kit/paint.h"

#include <glm/gtc/color_space.hpp>

namespace corvane::bake {

vec3 Linear(vec3 srgb) { return glm::convertSRGBToLinear(srgb); }

Pixel ToPixel(vec4 srgb) {
  const glm::vec<4, uint8_t> bytes(glm::clamp(srgb, 0.0f, 1.0f) * 255.0f + 0.5f);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Image PaintImage(int width, int height, const std::function<vec4(vec2)>& color) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Samples at the pixel's centre: in a picture 4 wide, the first u is 0.5 / 4 = 0.125.
      image.At(x, y) = ToPixel(color((vec2(x, y) + 0.5f) / vec2(width, height)));
    }
  }
  return image;
}

}  // namespace corvane::bake

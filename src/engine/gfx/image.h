#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace corvane {

/// One sRGB pixel with straight (not premultiplied) alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, rows from the top.
class Image {
 public:
  /// The largest width or height of a picture.
  static constexpr int kMaxSide = 8192;

  Image() = default;
  /// Fails unless both sides are 1 to kMaxSide.
  Image(int width, int height, Pixel fill = {});
  /// Copies `rgba`, which must hold exactly four bytes for each pixel.
  Image(int width, int height, std::span<const std::uint8_t> rgba);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }

  /// The pixel in column `x` and row `y`, both inside the picture.
  Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  /// Turns the picture upside down.
  void FlipRows();
  /// Replaces the pixels from column `x` and row `y` on with `source`, cut off at the edges.
  void Paste(const Image& source, int x, int y);

  bool operator==(const Image&) const = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

/// Multiplies each pixel's colour by its alpha.
void Premultiply(std::span<Pixel> pixels);
/// Divides each pixel's colour by its alpha. Light added over nothing raises the alpha to hold it.
void Unpremultiply(std::span<Pixel> pixels);

}  // namespace corvane

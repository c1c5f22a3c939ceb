/*
 * Holds pictures as rows of pixels and converts them between straight and premultiplied alpha.
 */
#include "engine/gfx/image.h"

#include <algorithm>
#include <cstring>

#include "engine/core/error.h"
#include "engine/gfx/memory_pages.h"

namespace corvane {

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    Fail("a picture of {} x {} pixels is not within 1 to {} a side", width, height, kMaxSide);
  }
  const std::size_t count = Index(0, height);
  // Reserving fixes the address without writing to the memory, so ClaimPages sees it before
  // `assign` fills it, which then needs no new allocation.
  pixels_.reserve(count);
  ClaimPages(pixels_.data(), count * sizeof(Pixel));
  pixels_.assign(count, fill);
}

Image::Image(int width, int height, std::span<const std::uint8_t> rgba) : Image(width, height) {
  if (rgba.size() != Pixels().size_bytes()) {
    Fail("{} bytes are not a picture of {} x {} pixels", rgba.size(), width, height);
  }
  std::memcpy(static_cast<void*>(pixels_.data()), rgba.data(), rgba.size());
}

void Image::FlipRows() {
  // An odd middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height_ / 2; ++y) {
    std::swap_ranges(&At(0, y), &At(0, y) + width_, &At(0, height_ - 1 - y));
  }
}

void Image::Paste(const Image& source, int x, int y) {
  // Clips to this picture: a source 4 wide at x = -1 fills columns 0 to 2 from its columns 1 to 3.
  const int left = std::max(x, 0);
  const int right = std::min(x + source.width_, width_);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
    std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
  }
}

void Premultiply(std::span<Pixel> pixels) {
  for (Pixel& p : pixels) {
    if (p.a == 255) continue;
    // Adding 127 rounds to nearest: 201 at alpha 128 gives 101.
    const auto scale = [&](int c) { return static_cast<std::uint8_t>((c * p.a + 127) / 255); };
    p = {scale(p.r), scale(p.g), scale(p.b), p.a};
  }
}

void Unpremultiply(std::span<Pixel> pixels) {
  for (Pixel& p : pixels) {
    // Added light can leave a colour above its alpha, so alpha is raised to the largest channel:
    // (100, 50, 0, 20) becomes (255, 128, 0, 100).
    const std::uint8_t a = std::max({p.r, p.g, p.b, p.a});
    if (a == 0 || a == 255) {
      p.a = a;
      continue;
    }
    const auto scale = [a](int c) { return static_cast<std::uint8_t>((c * 255 + a / 2) / a); };
    p = {scale(p.r), scale(p.g), scale(p.b), a};
  }
}

}  // namespace corvane

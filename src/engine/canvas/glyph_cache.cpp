/*
 * Looks up glyphs by a packed key and draws those not yet in the atlas. Find and Solid both go
 * through FindOrAdd, which drops all entries once the atlas has a new generation, since their
 * places no longer hold.
 */
#include "engine/canvas/glyph_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/canvas/fonts.h"

namespace corvane {
namespace {

constexpr float kSizesPerPixel = 4;
constexpr float kLargestSize = 512;
// No glyph has this key, because bits 28 to 31 of a glyph's key stay zero.
constexpr uint64_t kSolidKey = ~uint64_t{0};

/// The bitmap inside an empty margin of one texel, so that filtering never meets a neighbour.
std::vector<uint8_t> WithMargin(const GlyphBitmap& bitmap) {
  const glm::ivec2 size = bitmap.size + 2;
  std::vector<uint8_t> texels(static_cast<size_t>(size.x * size.y));
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(bitmap.rows.begin() + y * bitmap.size.x, bitmap.size.x,
                texels.begin() + (y + 1) * size.x + 1);
  }
  return texels;
}

}  // namespace

template <typename Draw>
GlyphCache::Entry GlyphCache::FindOrAdd(uint64_t key, Draw draw) {
  if (std::exchange(generation_, generation()) != generation()) entries_.clear();
  // The entry exists before drawing, so a space, or a glyph that found no room, stays empty and is
  // not drawn again in this generation.
  const auto [found, isNew] = entries_.try_emplace(key);
  if (!isNew) return found->second;

  const GlyphBitmap bitmap = draw();
  if (bitmap.rows.empty()) return {};
  const auto at = atlas_.Add(bitmap.size + 2, WithMargin(bitmap));
  if (!at) return {};
  const glm::vec2 extent(atlas_.size());
  const glm::vec2 size(bitmap.size);
  const glm::vec2 bottomLeft(bitmap.bearing.x, bitmap.bearing.y - bitmap.size.y);
  // Rows in the atlas count from the top, but uv from the bottom: with 1024 rows, a glyph 20 high
  // added at row 0 starts at 1024 - 21 = 1003.
  const glm::vec2 texel(at->x + 1, atlas_.size().y - (at->y + 1 + bitmap.size.y));
  return found->second = {{bottomLeft, bottomLeft + size},
                          {texel / extent, (texel + size) / extent}};
}

GlyphCache::Entry GlyphCache::Find(FontFace& face, uint32_t glyph, float pixelSize, int shift) {
  // Rounds to quarter pixels, so 12.3 is drawn at 12.25. The limit of 512 gives at most 2048,
  // which keeps the size clear of the glyph's bits.
  const long size = std::lround(std::clamp(pixelSize, 1.0f, kLargestSize) * kSizesPerPixel);
  const uint64_t key =
      uint64_t{glyph} << 32 | static_cast<uint64_t>(size << 16 | face.id() << 8 | shift);
  return FindOrAdd(key, [&] {
    return face.Draw(glyph, static_cast<float>(size) / kSizesPerPixel,
                     static_cast<float>(shift) / kShiftsPerPixel);
  });
}

UiBox GlyphCache::Solid() {
  static constexpr std::array<uint8_t, 4> kCovered{255, 255, 255, 255};
  const Entry entry = FindOrAdd(kSolidKey, [] { return GlyphBitmap{{2, 2}, {0, 0}, kCovered}; });
  // The point where the four covered texels meet, so filtering still yields full coverage.
  const glm::vec2 middle = entry.uv.At(glm::vec2(0.5f));
  return {middle, middle};
}

}  // namespace corvane

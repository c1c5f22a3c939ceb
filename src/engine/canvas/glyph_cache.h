#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/gfx/ui_atlas.h"
#include "engine/gfx/ui_mesh.h"

namespace corvane {

class FontFace;

/// Glyphs drawn at their true pixel size and kept in an atlas.
class GlyphCache {
 public:
  /// Glyphs start on whole rows, and on this many places within a pixel's width.
  static constexpr int kShiftsPerPixel = 3;

  struct Entry {
    UiBox pixels;  ///< Around the pen; empty for a space, or when the atlas is full.
    UiBox uv;
  };

  explicit GlyphCache(UiAtlas& atlas) : atlas_(atlas) {}

  /// Entries found under another generation are void.
  uint32_t generation() const { return atlas_.generation(); }
  /// `shift` is below kShiftsPerPixel.
  Entry Find(FontFace& face, uint32_t glyph, float pixelSize, int shift);
  /// A place in the atlas that is fully covered, for carets.
  UiBox Solid();

 private:
  template <typename Draw>
  Entry FindOrAdd(uint64_t key, Draw draw);

  UiAtlas& atlas_;
  uint32_t generation_ = 0;
  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace corvane

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_blob_t;
struct hb_font_t;

namespace corvane {

/// The coverage of one glyph, valid until its face draws the next one.
struct GlyphBitmap {
  glm::ivec2 size{0};
  glm::ivec2 bearing{0};          ///< From the pen to the top left pixel, y up.
  std::span<const uint8_t> rows;  ///< Top row first, tightly packed.
};

/// One face of a memory-mapped font file.
class FontFace {
 public:
  /// Null when the file is missing or is no font. `index` picks the face of a collection.
  static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int index, int id);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// Tells the faces of one `Fonts` apart; below 256.
  int id() const { return id_; }
  hb_font_t* shaper() const { return shaper_; }
  /// Ems per unit of the shaper's positions.
  float emsPerUnit() const { return emsPerUnit_; }
  /// The glyph of a code point, or 0 when the face has none.
  uint32_t GlyphOf(char32_t codePoint) const;
  /// Draws a glyph `pixelSize` pixels to the em, moved right by `shift` (0 to 1) of a pixel.
  GlyphBitmap Draw(uint32_t glyph, float pixelSize, float shift);

 private:
  FontFace() = default;

  int id_ = 0;
  float emsPerUnit_ = 0;
  float pixelSize_ = 0;
  hb_blob_t* file_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* outlines_ = nullptr;
};

/// The fonts of all text: Noto Sans, falling back on Noto Sans Arabic and Noto Sans CJK, regular
/// and bold. A file is opened when the first character needs it. Reach it as `Service<Fonts>()`.
class Fonts {
 public:
  /// The folder that holds the font files, directly or in folders below it.
  void SetFolder(std::filesystem::path folder);
  /// Picks the regional forms of Han characters from a BCP 47 tag: "ja", "zh-Hant", and
  /// "zh-Hans" for every other.
  void SetLanguage(std::string_view tag);
  /// Changes whenever text has to be shaped again.
  uint32_t revision() const { return revision_; }

  /// The first face that has the code point, else the Latin one; null when no font can be opened.
  FontFace* FaceFor(char32_t codePoint, bool bold);

 private:
  enum Family { kLatin, kArabic, kJapanese, kSimplified, kTraditional, kFamilyCount };
  struct Slot {
    bool tried = false;
    std::unique_ptr<FontFace> face;
  };

  FontFace* Face(Family family, bool bold);

  std::filesystem::path folder_;
  Family han_ = kSimplified;
  uint32_t revision_ = 1;
  std::array<Slot, kFamilyCount * 2> slots_;
};

}  // namespace corvane

/*
 * Finds font files, opens them and draws their glyphs. FaceFor picks a family by code point and
 * asks Face, which opens a file on first need and keeps it in a slot. In each face HarfBuzz and
 * FreeType read the same mapped bytes. A new folder or another Han form raises the revision, which
 * tells users to shape their text again.
 */
#include "engine/canvas/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

struct FontFile {
  const char* regular;
  const char* bold;
  int index;
};

// Indexed by Family, so the rows must keep that enum's order. The last three share one collection
// and differ in the face they pick.
constexpr FontFile kFiles[] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", 0},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 0},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 3},
};

// Falls back on the direct path when the search finds nothing, so that opening fails and the log
// has a path to name. Errors end the search without throwing.
fs::path FindFile(const fs::path& folder, const char* name) {
  std::error_code error;
  if (fs::exists(folder / name, error)) return folder / name;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename() == name) return it->path();
  }
  return folder / name;
}

bool IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFC);
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const fs::path& file, int index, int id) {
  // Owned from the start, so that each early return frees what was opened so far.
  std::unique_ptr<FontFace> face(new FontFace);
  face->id_ = id;
  face->file_ = hb_blob_create_from_file_or_fail(file.c_str());
  if (!face->file_ || FT_Init_FreeType(&face->library_) != 0) return nullptr;
  unsigned length = 0;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(face->file_, &length));
  // FreeType does not copy these bytes; the blob has to outlive the library.
  if (FT_New_Memory_Face(face->library_, bytes, length, index, &face->outlines_) != 0) {
    return nullptr;
  }
  hb_face_t* tables = hb_face_create(face->file_, static_cast<unsigned>(index));
  face->emsPerUnit_ = 1.0f / static_cast<float>(hb_face_get_upem(tables));
  face->shaper_ = hb_font_create(tables);
  // The font keeps its own reference to the tables.
  hb_face_destroy(tables);
  return face;
}

FontFace::~FontFace() {
  hb_font_destroy(shaper_);
  // Also frees `outlines_`, which belongs to the library. The blob goes last because both readers
  // use its bytes.
  if (library_) FT_Done_FreeType(library_);
  hb_blob_destroy(file_);
}

uint32_t FontFace::GlyphOf(char32_t codePoint) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper_, codePoint, &glyph) ? glyph : 0;
}

GlyphBitmap FontFace::Draw(uint32_t glyph, float pixelSize, float shift) {
  if (std::exchange(pixelSize_, pixelSize) != pixelSize) {
    // Sizes are in 64ths of a point, and at 72 dpi a point is a pixel: 12.5 pixels become 800.
    FT_Set_Char_Size(outlines_, 0, std::lround(pixelSize * 64), 72, 72);
  }
  // Light hinting snaps heights only, so the shaper's advances stay true.
  if (FT_Load_Glyph(outlines_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
  FT_GlyphSlot slot = outlines_->glyph;
  FT_Outline_Translate(&slot->outline, std::lround(shift * 64), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return {};
  const FT_Bitmap& bitmap = slot->bitmap;
  // The pitch stands in for the width, so rows follow one another without gaps.
  return {{bitmap.pitch, bitmap.rows},
          {slot->bitmap_left, slot->bitmap_top},
          {bitmap.buffer, static_cast<size_t>(bitmap.pitch) * bitmap.rows}};
}

void Fonts::SetFolder(fs::path folder) {
  folder_ = std::move(folder);
  // Frees the open faces, so pointers from FaceFor are void after this.
  slots_ = {};
  ++revision_;
}

void Fonts::SetLanguage(std::string_view tag) {
  const Family han = tag == "ja" ? kJapanese : tag == "zh-Hant" ? kTraditional : kSimplified;
  if (std::exchange(han_, han) != han) ++revision_;
}

FontFace* Fonts::FaceFor(char32_t codePoint, bool bold) {
  // Latin or Arabic comes before Han, so a letter that Noto Sans has looks the same in every
  // language.
  for (Family family : {IsArabic(codePoint) ? kArabic : kLatin, han_}) {
    FontFace* face = Face(family, bold);
    if (face && face->GlyphOf(codePoint) != 0) return face;
  }
  return Face(kLatin, bold);
}

FontFace* Fonts::Face(Family family, bool bold) {
  // Bold Japanese is 2 * 2 + 1 = 5.
  const int id = family * 2 + (bold ? 1 : 0);
  Slot& slot = slots_[static_cast<size_t>(id)];
  // Marked before opening, so a missing file is searched for and logged once, until the folder is
  // set again.
  if (!std::exchange(slot.tried, true)) {
    const FontFile& names = kFiles[family];
    const fs::path file = FindFile(folder_, bold ? names.bold : names.regular);
    slot.face = FontFace::Open(file, names.index, id);
    if (!slot.face) LogError("The font '{}' is missing or unreadable", file.string());
  }
  return slot.face.get();
}

}  // namespace corvane

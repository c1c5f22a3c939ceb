#include "engine/canvas/text_shaping.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

#include "engine/canvas/fonts.h"

namespace corvane {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kEllipsis = 0x2026;

/// Characters that share a face, a script and a level, and so are shaped together.
struct Run {
  int32_t begin = 0;
  int32_t end = 0;
  FontFace* face = nullptr;
  hb_script_t script = HB_SCRIPT_COMMON;
  uint8_t level = 0;
};

void ShapeRun(const Run& run, ShapedText& shaped) {
  if (!run.face || run.begin == run.end) return;
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  const bool rightToLeft = run.level % 2 != 0;
  hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(shaped.text.data()),
                      static_cast<int>(shaped.text.size()), static_cast<unsigned>(run.begin),
                      run.end - run.begin);
  hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), run.script);
  hb_shape(run.face->shaper(), buffer.get(), nullptr, 0);
  if (rightToLeft) hb_buffer_reverse(buffer.get());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float scale = run.face->emsPerUnit();
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& position = positions[i];
    shaped.glyphs.push_back({run.face, infos[i].codepoint, infos[i].cluster,
                             static_cast<float>(position.x_advance) * scale,
                             glm::vec2(position.x_offset, position.y_offset) * scale, run.level});
  }
}

/// Marks and invisible controls belong to the character before them.
bool StaysWithItsBase(UChar32 c) { return (U_GET_GC_MASK(c) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0; }

void ShapeParagraph(Fonts& fonts, bool bold, int32_t begin, int32_t end, ShapedText& shaped) {
  const char16_t* text = shaped.text.data();
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  UErrorCode status = U_ZERO_ERROR;
  ubidi_setPara(bidi.getAlias(), text + begin, end - begin, UBIDI_DEFAULT_LTR, nullptr, &status);

  const auto firstGlyph = static_cast<uint32_t>(shaped.glyphs.size());
  Run run{begin, begin};
  for (int32_t next = begin; next < end;) {
    const int32_t at = next;
    UChar32 c = 0;
    U16_NEXT(text, next, end, c);
    const auto codePoint = static_cast<char32_t>(c);
    FontFace* face = run.face && StaysWithItsBase(c) ? run.face : fonts.FaceFor(codePoint, bold);
    const uint8_t level = ubidi_getLevelAt(bidi.getAlias(), at - begin);
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), codePoint);
    const bool neutral = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
    const bool otherScript = !neutral && run.script != HB_SCRIPT_COMMON && run.script != script;
    if (face != run.face || level != run.level || otherScript) {
      ShapeRun(run, shaped);
      run = {at, at, face, HB_SCRIPT_COMMON, level};
    }
    if (!neutral) run.script = script;
    run.end = next;
  }
  ShapeRun(run, shaped);
  shaped.paragraphs.push_back({firstGlyph, static_cast<uint32_t>(shaped.glyphs.size()),
                               ubidi_getParaLevel(bidi.getAlias()) % 2 != 0});
}

ShapedGlyph ShapeEllipsis(Fonts& fonts, bool bold) {
  FontFace* face = fonts.FaceFor(kEllipsis, bold);
  if (!face) return {};
  const uint32_t index = face->GlyphOf(kEllipsis);
  const auto advance = static_cast<float>(hb_font_get_glyph_h_advance(face->shaper(), index));
  return {face, index, 0, advance * face->emsPerUnit()};
}

}  // namespace

void ShapeText(Fonts& fonts, std::string_view utf8, bool bold, ShapedText& shaped) {
  shaped.text = ToUtf16(utf8);
  std::ranges::replace_if(
      shaped.text, [](char16_t c) { return c < u' ' && c != u'\n'; }, u' ');
  shaped.glyphs.clear();
  shaped.paragraphs.clear();
  for (size_t begin = 0; begin <= shaped.text.size();) {
    const size_t end = std::min(shaped.text.find(u'\n', begin), shaped.text.size());
    ShapeParagraph(fonts, bold, static_cast<int32_t>(begin), static_cast<int32_t>(end), shaped);
    begin = end + 1;
  }
  shaped.ellipsis = shaped.glyphs.empty() ? ShapedGlyph{} : ShapeEllipsis(fonts, bold);
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string result(utf8.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, utf8.data(),
                       static_cast<int32_t>(utf8.size()), kReplacement, nullptr, &status);
  result.resize(static_cast<size_t>(length));
  return result;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string result(utf16.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, utf16.data(),
                     static_cast<int32_t>(utf16.size()), kReplacement, nullptr, &status);
  result.resize(static_cast<size_t>(length));
  return result;
}

std::vector<bool> FindLineBreaks(std::u16string_view text) {
  std::vector<bool> breaks(text.size());
  const auto length = static_cast<int32_t>(text.size());
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBreakIteratorPointer iterator(
      ubrk_open(UBRK_LINE, "", text.data(), length, &status));
  if (U_FAILURE(status)) return breaks;
  for (int32_t at = ubrk_next(iterator.getAlias()); at != UBRK_DONE && at < length;
       at = ubrk_next(iterator.getAlias())) {
    breaks[static_cast<size_t>(at)] = true;
  }
  return breaks;
}

CharacterBreaks::CharacterBreaks() {
  UErrorCode status = U_ZERO_ERROR;
  iterator_ = ubrk_open(UBRK_CHARACTER, "", u"", 0, &status);
  if (U_FAILURE(status)) iterator_ = nullptr;
}

CharacterBreaks::~CharacterBreaks() {
  if (iterator_) ubrk_close(iterator_);
}

void CharacterBreaks::Walk(std::u16string_view text, const std::function<bool(size_t)>& boundary) {
  UErrorCode status = U_ZERO_ERROR;
  if (iterator_) ubrk_setText(iterator_, text.data(), static_cast<int32_t>(text.size()), &status);
  if (!iterator_ || U_FAILURE(status)) {
    boundary(text.size());
    return;
  }
  for (int32_t end = ubrk_next(iterator_); end != UBRK_DONE; end = ubrk_next(iterator_)) {
    if (!boundary(static_cast<size_t>(end))) return;
  }
}

std::vector<std::u16string_view> CharacterBreaks::Split(std::u16string_view text) {
  std::vector<std::u16string_view> characters;
  size_t start = 0;
  Walk(text, [&](size_t end) {
    characters.push_back(text.substr(start, end - start));
    start = end;
    return true;
  });
  return characters;
}

size_t CharacterBreaks::LengthOf(std::u16string_view text, size_t count) {
  size_t length = 0;
  Walk(text, [&](size_t end) {
    if (count == 0) return false;
    --count;
    length = end;
    return true;
  });
  return count == 0 ? length : text.size();
}

}  // namespace corvane

#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

struct UBreakIterator;

namespace corvane {

class FontFace;
class Fonts;

/// A glyph with its metrics in ems, so that one shaping serves every size.
struct ShapedGlyph {
  FontFace* face = nullptr;
  uint32_t index = 0;
  uint32_t cluster = 0;  ///< Where its characters start in `ShapedText::text`.
  float advance = 0;
  glm::vec2 offset{0};
  uint8_t level = 0;  ///< The embedding level; odd runs right to left.
};

/// The glyphs between two line feeds.
struct Paragraph {
  uint32_t begin = 0;
  uint32_t end = 0;
  bool rightToLeft = false;
};

struct ShapedText {
  std::u16string text;
  std::vector<ShapedGlyph> glyphs;  ///< In reading order.
  std::vector<Paragraph> paragraphs;
  ShapedGlyph ellipsis;
};

/// Shapes `utf8` into `shaped`, reusing its storage. Ill-formed bytes show as U+FFFD.
void ShapeText(Fonts& fonts, std::string_view utf8, bool bold, ShapedText& shaped);

/// `utf8` as UTF-16, with U+FFFD for ill-formed bytes.
std::u16string ToUtf16(std::string_view utf8);
/// `utf16` as UTF-8, with U+FFFD for unpaired surrogates.
std::string ToUtf8(std::u16string_view utf16);

/// One flag per code unit of `text`: whether a line may start there.
std::vector<bool> FindLineBreaks(std::u16string_view text);

/// Finds the user-visible characters (grapheme clusters) of one text after another.
class CharacterBreaks {
 public:
  CharacterBreaks();
  ~CharacterBreaks();
  CharacterBreaks(const CharacterBreaks&) = delete;
  CharacterBreaks& operator=(const CharacterBreaks&) = delete;

  /// The characters of `text`, in order.
  std::vector<std::u16string_view> Split(std::u16string_view text);
  /// The code units of the first `count` characters of `text`: all of it when it has no more.
  size_t LengthOf(std::u16string_view text, size_t count);

 private:
  /// Calls `boundary` with the end of each character of `text` until it returns false.
  void Walk(std::u16string_view text, const std::function<bool(size_t)>& boundary);

  UBreakIterator* iterator_ = nullptr;
};

}  // namespace corvane

#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/canvas/text_shaping.h"

namespace corvane {

/// `Start` and `End` follow each paragraph's direction: Arabic starts on the right.
enum class TextAlign { Left, Center, Right, Start, End };
enum class VerticalAlign { Top, Middle, Bottom };

/// What becomes of text that does not fit its rectangle.
enum class TextOverflow {
  Shrink,    ///< It gets smaller, down to `TextStyle::minSize`, and is then cut with an ellipsis.
  Ellipsis,  ///< It is cut with an ellipsis.
  Visible,   ///< It sticks out.
};

struct TextStyle {
  float size = 36;    ///< Canvas units to the em.
  float minSize = 0;  ///< The limit of shrinking; 0 means 60% of `size`.
  bool bold = false;
  bool wrap = false;
  float lineHeight = 1.35f;  ///< In ems.
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  TextOverflow overflow = TextOverflow::Shrink;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  ShapedGlyph glyph;
  glm::vec2 pen{0};  ///< On the baseline, from the top left corner of the area, y up.
};

struct PlacedText {
  std::vector<PlacedGlyph> glyphs;  ///< Line by line, left to right.
  float size = 0;                   ///< The size after shrinking.
  glm::vec2 origin{0};              ///< Where the first line starts, also when it is empty.
  bool cut = false;                 ///< Whether an ellipsis stands for some of it.
};

/// Breaks one text into lines and places them. It is shaped once and can be placed many times.
class TextLayout {
 public:
  void SetText(Fonts& fonts, std::string_view utf8, bool bold);

  /// The width of the widest paragraph, unwrapped.
  float Width(const TextStyle& style) const { return widthInEms_ * style.size; }
  /// The height at full size when it has `width` to wrap in.
  float Height(const TextStyle& style, float width);
  /// The result is valid until the next call.
  const PlacedText& Place(const TextStyle& style, glm::vec2 area);

 private:
  struct Line {
    uint32_t begin = 0;
    uint32_t end = 0;
    float width = 0;  ///< In ems.
    bool rightToLeft = false;
    bool cut = false;
  };

  /// Fills `lines_`, and returns whether a word had to be split.
  bool BreakLines(std::optional<float> width);
  uint32_t FindLineEnd(uint32_t begin, uint32_t end, float width, bool& splitWord);
  float Advance(uint32_t begin, uint32_t end) const;
  bool IsSpace(uint32_t glyph) const { return shaped_.text[shaped_.glyphs[glyph].cluster] == u' '; }
  bool Fits(const TextStyle& style, float size, glm::vec2 area);
  void CutToFit(const TextStyle& style, glm::vec2 areaInEms);
  void PlaceLine(const Line& line, glm::vec2 pen);

  ShapedText shaped_;
  float widthInEms_ = 0;
  std::vector<bool> breaks_;  ///< Found when a paragraph first needs wrapping.
  std::vector<Line> lines_;
  PlacedText placed_;
};

/// The x of the caret in front of code unit `index` of a text placed on one line.
float CaretX(const PlacedText& text, uint32_t index);

}  // namespace corvane

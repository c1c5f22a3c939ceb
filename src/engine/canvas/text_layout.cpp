#include "engine/canvas/text_layout.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

/// Keeps rounding from wrapping or cutting a text in a rectangle that was sized to it. In ems.
constexpr float kSlack = 0.01f;
/// Half the height of a capital, in ems: capitals stand in the middle of their line.
constexpr float kHalfCapHeight = 0.36f;
constexpr float kDefaultShrinkLimit = 0.6f;

float AlignFraction(TextAlign align, bool rightToLeft) {
  if (align == TextAlign::Center) return 0.5f;
  const TextAlign right = rightToLeft ? TextAlign::Start : TextAlign::End;
  return align == TextAlign::Right || align == right ? 1.0f : 0.0f;
}

float AlignFraction(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

size_t LinesThatFit(const TextStyle& style, float heightInEms) {
  return static_cast<size_t>(std::clamp((heightInEms + kSlack) / style.lineHeight, 1.0f, 1e6f));
}

/// Turns reading order into screen order: from the deepest level up, each run is reversed.
void Reorder(std::span<PlacedGlyph> line) {
  uint8_t deepest = 0;
  for (const PlacedGlyph& placed : line) deepest = std::max(deepest, placed.glyph.level);
  for (uint8_t level = deepest; level > 0; --level) {
    const auto inside = [level](const PlacedGlyph& placed) { return placed.glyph.level >= level; };
    for (auto run = line.begin(); (run = std::find_if(run, line.end(), inside)) != line.end();) {
      const auto end = std::find_if_not(run, line.end(), inside);
      std::reverse(run, end);
      run = end;
    }
  }
}

}  // namespace

void TextLayout::SetText(Fonts& fonts, std::string_view utf8, bool bold) {
  ShapeText(fonts, utf8, bold, shaped_);
  breaks_.clear();
  widthInEms_ = 0;
  for (const Paragraph& paragraph : shaped_.paragraphs) {
    widthInEms_ = std::max(widthInEms_, Advance(paragraph.begin, paragraph.end));
  }
}

float TextLayout::Height(const TextStyle& style, float width) {
  BreakLines(style.wrap ? std::optional(width / style.size) : std::nullopt);
  return static_cast<float>(lines_.size()) * style.lineHeight * style.size;
}

const PlacedText& TextLayout::Place(const TextStyle& style, glm::vec2 area) {
  const float minSize = style.minSize > 0 ? style.minSize : style.size * kDefaultShrinkLimit;
  float size = style.size;
  while (!Fits(style, size, area) && style.overflow == TextOverflow::Shrink && size > minSize) {
    size = std::max(std::floor(size * 0.97f), minSize);
  }
  if (style.overflow != TextOverflow::Visible) CutToFit(style, area / size);

  placed_.glyphs.clear();
  placed_.size = size;
  placed_.cut = std::ranges::any_of(lines_, &Line::cut);
  const float lineHeight = style.lineHeight * size;
  const float spare = area.y - static_cast<float>(lines_.size()) * lineHeight;
  float y = -spare * AlignFraction(style.verticalAlign) - lineHeight / 2 - kHalfCapHeight * size;
  for (const Line& line : lines_) {
    const float x = (area.x - line.width * size) * AlignFraction(style.align, line.rightToLeft);
    if (&line == &lines_.front()) placed_.origin = {x, y};
    PlaceLine(line, {x, y});
    y -= lineHeight;
  }
  return placed_;
}

bool TextLayout::BreakLines(std::optional<float> width) {
  lines_.clear();
  bool splitWord = false;
  for (const Paragraph& paragraph : shaped_.paragraphs) {
    uint32_t begin = paragraph.begin;
    do {
      const uint32_t next =
          width ? FindLineEnd(begin, paragraph.end, *width, splitWord) : paragraph.end;
      uint32_t end = next;
      while (next != paragraph.end && end > begin && IsSpace(end - 1)) --end;
      lines_.push_back({begin, end, Advance(begin, end), paragraph.rightToLeft});
      begin = next;
    } while (begin < paragraph.end);
  }
  return splitWord;
}

uint32_t TextLayout::FindLineEnd(uint32_t begin, uint32_t end, float width, bool& splitWord) {
  const std::vector<ShapedGlyph>& glyphs = shaped_.glyphs;
  uint32_t full = begin;
  for (float used = 0; full < end; ++full) {
    used += glyphs[full].advance;
    if (used > width + kSlack && !IsSpace(full)) break;
  }
  if (full == end) return end;

  if (breaks_.empty()) breaks_ = FindLineBreaks(shaped_.text);
  const auto startsCluster = [&](uint32_t i) { return glyphs[i].cluster != glyphs[i - 1].cluster; };
  for (uint32_t i = full; i > begin; --i) {
    if (startsCluster(i) && breaks_[glyphs[i].cluster]) return i;
  }
  splitWord = true;
  while (full > begin && !startsCluster(full)) --full;
  if (full > begin) return full;
  // Not even one character fits: it takes the line all the same.
  for (++full; full < end && !startsCluster(full);) ++full;
  return full;
}

float TextLayout::Advance(uint32_t begin, uint32_t end) const {
  float sum = 0;
  for (uint32_t i = begin; i < end; ++i) sum += shaped_.glyphs[i].advance;
  return sum;
}

bool TextLayout::Fits(const TextStyle& style, float size, glm::vec2 area) {
  const glm::vec2 ems = area / size;
  const bool splitWord = BreakLines(style.wrap ? std::optional(ems.x) : std::nullopt);
  return !splitWord && lines_.size() <= LinesThatFit(style, ems.y) &&
         (style.wrap || widthInEms_ <= ems.x + kSlack);
}

void TextLayout::CutToFit(const TextStyle& style, glm::vec2 areaInEms) {
  if (const size_t room = LinesThatFit(style, areaInEms.y); lines_.size() > room) {
    lines_.resize(room);
    lines_.back().cut = true;
  }
  const float limit = areaInEms.x + kSlack;
  for (Line& line : lines_) {
    line.cut = shaped_.ellipsis.face && (line.cut || line.width > limit);
    if (!line.cut) continue;
    line.width += shaped_.ellipsis.advance;
    while (line.end > line.begin && (line.width > limit || IsSpace(line.end - 1))) {
      const uint32_t cluster = shaped_.glyphs[line.end - 1].cluster;
      while (line.end > line.begin && shaped_.glyphs[line.end - 1].cluster == cluster) {
        line.width -= shaped_.glyphs[--line.end].advance;
      }
    }
  }
}

void TextLayout::PlaceLine(const Line& line, glm::vec2 pen) {
  const size_t first = placed_.glyphs.size();
  for (uint32_t i = line.begin; i < line.end; ++i) placed_.glyphs.push_back({shaped_.glyphs[i]});
  if (line.cut) {
    placed_.glyphs.push_back({shaped_.ellipsis});
    placed_.glyphs.back().glyph.level = line.rightToLeft ? 1 : 0;
  }
  const std::span<PlacedGlyph> glyphs = std::span(placed_.glyphs).subspan(first);
  Reorder(glyphs);
  for (PlacedGlyph& placed : glyphs) {
    placed.pen = pen;
    pen.x += placed.glyph.advance * placed_.size;
  }
}

float CaretX(const PlacedText& text, uint32_t index) {
  const PlacedGlyph* before = nullptr;
  for (const PlacedGlyph& placed : text.glyphs) {
    const uint32_t cluster = placed.glyph.cluster;
    if (cluster < index && (!before || cluster > before->glyph.cluster ||
                            (cluster == before->glyph.cluster && placed.glyph.level % 2 == 0))) {
      before = &placed;
    }
  }
  if (before) {
    return before->pen.x + (before->glyph.level % 2 == 0 ? before->glyph.advance * text.size : 0);
  }
  const auto first = std::ranges::min_element(
      text.glyphs, {}, [](const PlacedGlyph& placed) { return placed.glyph.cluster; });
  if (first == text.glyphs.end()) return text.origin.x;
  return first->pen.x + (first->glyph.level % 2 == 0 ? 0 : first->glyph.advance * text.size);
}

}  // namespace corvane

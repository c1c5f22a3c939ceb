/*
 * Draws a text, its shadow and, in a text field, its caret. Shaped keeps the glyphs in step with
 * the string, Place lays them out in the padded area and sets `slide_`, and BuildMesh turns the
 * result into quads from the shared glyph cache. Whatever reads `slide_` must call Place first, as
 * CaretAt and BuildMesh do. The PlacedText that Place returns belongs to the layout, so it is used
 * before the next placement.
 */
#include "engine/canvas/ui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/fonts.h"
#include "engine/core/services.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

// In ems.
constexpr float kCaretWidth = 0.07f;
constexpr float kCaretBottom = -0.22f;
constexpr float kCaretTop = 0.94f;
constexpr float kShadowDrop = 0.06f;

}  // namespace

float UiText::PreferredWidth() { return Shaped().Width(style) + padding.Total().x; }

float UiText::PreferredHeightAt(float width) {
  // The padding is taken off before wrapping and put back after: a width of 100 with 10 on each
  // side wraps at 80.
  return Shaped().Height(style, width - padding.Total().x) + padding.Total().y;
}

bool UiText::IsCut() { return Place(padding.Inside(UiRect::Of(*this).LocalBox())).cut; }

uint32_t UiText::CaretAt(float x) {
  // The glyphs would be those of the placeholder here, and their clusters are no positions in
  // `text`.
  if (text.empty()) return 0;
  const UiBox area = padding.Inside(UiRect::Of(*this).LocalBox());
  const PlacedText& placed = Place(area);
  const auto distance = [&](uint32_t at) {
    return std::abs(area.min.x + slide_ + CaretX(placed, at) - x);
  };
  // Starts at the end of the text, a position where no glyph begins. The others are cluster
  // starts, so the caret cannot land inside a cluster.
  auto nearest = static_cast<uint32_t>(ToUtf16(text).size());
  for (const PlacedGlyph& candidate : placed.glyphs) {
    if (distance(candidate.glyph.cluster) < distance(nearest)) nearest = candidate.glyph.cluster;
  }
  return nearest;
}

void UiText::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("text", text);
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (fields.Add("size", style.size) && !(style.size >= 1 && style.size <= 1000)) {
    Fail("the text size {} is not from 1 to 1000", style.size);
  }
  fields.Add("minSize", style.minSize);
  fields.Add("bold", style.bold);
  fields.Add("wrap", style.wrap);
  fields.Add("lineHeight", style.lineHeight);
  fields.Add("align", style.align,
             {{"left", TextAlign::Left},
              {"center", TextAlign::Center},
              {"right", TextAlign::Right},
              {"start", TextAlign::Start},
              {"end", TextAlign::End}});
  fields.Add("verticalAlign", style.verticalAlign,
             {{"top", VerticalAlign::Top},
              {"middle", VerticalAlign::Middle},
              {"bottom", VerticalAlign::Bottom}});
  fields.Add("overflow", style.overflow,
             {{"shrink", TextOverflow::Shrink},
              {"ellipsis", TextOverflow::Ellipsis},
              {"visible", TextOverflow::Visible}});
  fields.Add("padding", padding);
  fields.Add("shadow", shadow);
}

void UiText::WatchFields() {
  // Called for its own watches on the text, boldness and fonts, which are not repeated below.
  Shaped();
  Watch(seenGlyphs_, Service<CanvasSystem>().Glyphs().generation());
  Watch(seenStyle_, style);
  Watch(seenPadding_, padding);
  Watch(seenShadow_, shadow);
  Watch(seenEditing_, editing);
}

TextLayout& UiText::Shaped() {
  Fonts& fonts = Service<Fonts>();
  bool stale = Watch(shapedText_, ShowsPlaceholder() ? editing->placeholder : text);
  // Joined with |= so that each Watch runs even when an earlier one has already found a change.
  // The size is not among them, because glyph metrics are in ems.
  stale |= Watch(shapedBold_, style.bold);
  stale |= Watch(shapedFonts_, fonts.revision());
  if (stale) layout_.SetText(fonts, shapedText_, style.bold);
  return layout_;
}

const PlacedText& UiText::Place(const UiBox& area) {
  if (!editing || text.empty()) {
    slide_ = 0;
    return Shaped().Place(style, area.Size());
  }
  TextStyle line = style;
  line.wrap = false;
  line.overflow = TextOverflow::Visible;
  const PlacedText& placed = Shaped().Place(line, area.Size());
  // Not below 0, as std::clamp needs its lower bound to be no greater than the upper one.
  const float room = std::max(area.Size().x, 0.0f);
  const float excess = std::max(layout_.Width(style) - room, 0.0f);
  const float caret = CaretX(placed, editing->caret);
  // Keeps the line from leaving a gap at either end. With room 100, width 160 and origin 0 the
  // slide stays from -60 to 0.
  slide_ = excess == 0 ? 0 : std::clamp(slide_, -placed.origin.x - excess, -placed.origin.x);
  // Comes last, so the caret's visibility wins. In that example a caret at 160 forces -60; moved
  // back to 30, it allows -30, and the line slides no further than that.
  slide_ = std::clamp(slide_, -caret, room - caret);
  return placed;
}

void UiText::BuildMesh(UiMesh& mesh, const UiBox& box) {
  mesh.shading = UiShading::Glyphs;
  // The true size, not the one in whole pixels: a rectangle that was fitted to the text must hold
  // it.
  UiBox area = padding.Inside(box);
  const float rounding = 0.5f / PixelsPerUnit();
  // Grows by half a pixel to the right and downwards only, since the origin below is taken from
  // the left and top edges.
  area = {area.min - Vec2(0, rounding), area.max + Vec2(rounding, 0)};
  const PlacedText& placed = Place(area);
  const Vec2 origin(area.min.x + slide_, area.max.y);
  if (shadow.a > 0) {
    // At least one pixel, so that the shadow of small text does not vanish behind it.
    const float drop = std::max(kShadowDrop * placed.size, 1 / PixelsPerUnit());
    AddGlyphs(mesh, placed, box, origin - Vec2(0, drop), shadow.WithAlpha(shadow.a * color.a));
  }
  AddGlyphs(mesh, placed, box, origin, ShowsPlaceholder() ? editing->placeholderColor : color);
  if (editing && editing->caretVisible) AddCaret(mesh, placed, origin);
}

void UiText::AddGlyphs(UiMesh& mesh, const PlacedText& placed, const UiBox& box, Vec2 origin,
                       Color tint) const {
  GlyphCache& cache = Service<CanvasSystem>().Glyphs();
  const float pixels = PixelsPerUnit();
  const UiBox window = padding.Inside(box);
  const float leeway = placed.size / 4;
  for (const auto& [glyph, pen] : placed.glyphs) {
    const float left = origin.x + pen.x;
    const float right = left + glyph.advance * placed.size;
    // An edited line can be longer than its field, so glyphs that reach out by more than a quarter
    // of the size are left out whole.
    if (editing && (left < window.min.x - leeway || right > window.max.x + leeway)) continue;

    // The box's lowest corner lies on a pixel.
    const Vec2 exact = (origin + pen + glyph.offset * placed.size - box.min) * pixels;
    // The horizontal place is rounded to a fraction of a pixel, the vertical one to a whole pixel.
    // If there were 4 shifts, 10.3 would become pixel 10 with shift 1, and 10.9 pixel 11 with
    // shift 0. Using floor keeps the shift from being negative left of the box.
    const float shifts = std::round(exact.x * GlyphCache::kShiftsPerPixel);
    const Vec2 pixel(std::floor(shifts / GlyphCache::kShiftsPerPixel), std::round(exact.y));
    const auto shift = static_cast<int>(shifts - pixel.x * GlyphCache::kShiftsPerPixel);
    const GlyphCache::Entry entry =
        cache.Find(*glyph.face, glyph.index, placed.size * pixels, shift);
    if (entry.pixels.Empty()) continue;
    mesh.AddQuad({box.min + (pixel + entry.pixels.min) / pixels,
                  box.min + (pixel + entry.pixels.max) / pixels},
                 ToUiColor(tint), entry.uv);
  }
}

void UiText::AddCaret(UiMesh& mesh, const PlacedText& placed, Vec2 origin) const {
  const Vec2 foot = origin + Vec2(CaretX(placed, editing->caret), placed.origin.y);
  const UiBox caret{foot + Vec2(0, kCaretBottom) * placed.size,
                    foot + Vec2(kCaretWidth, kCaretTop) * placed.size};
  // The mesh is shaded as glyphs, so the caret too takes its texture coordinates from the glyph
  // cache. It has the text's colour even beside a placeholder.
  mesh.AddQuad(AdjustToPixels(caret, PixelsPerUnit()), ToUiColor(color),
               Service<CanvasSystem>().Glyphs().Solid());
}

}  // namespace corvane

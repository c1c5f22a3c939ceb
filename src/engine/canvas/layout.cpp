/*
 * Computes the preferred sizes and child slots of rows, columns and grids, and the size of a
 * rectangle held at an aspect ratio. A line layout measures its children into entries, shares out
 * spare or missing length along its axis, and then walks the entries to write the slots. A grid
 * works out each slot from the cell's index alone. Every query and every Arrange of a line layout
 * measures again, so no result is carried from one call to the next.
 */
#include "engine/canvas/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"

namespace corvane {
namespace {

void AddAlign(Fields& fields, std::string_view name, LayoutAlign& align) {
  fields.Add(
      name, align,
      {{"start", LayoutAlign::Start}, {"center", LayoutAlign::Center}, {"end", LayoutAlign::End}});
}

// Turns start, center and end into 0, 0.5 and 1, the part of the spare room that goes before the
// content; this rests on the order of the enumerators.
float Fraction(LayoutAlign align) { return static_cast<float>(align) / 2; }

/// The box of `size` whose top left corner lies `offset` right of and below that of `area`.
UiBox FromTopLeft(const UiBox& area, Vec2 offset, Vec2 size) {
  // Offsets count downwards while y grows upwards, hence the subtraction from the top edge.
  const Vec2 min(area.min.x + offset.x, area.max.y - offset.y - size.y);
  return {min, min + size};
}

float GrowthOf(UiRect& rect) {
  const LayoutItem* item = IfEnabled(rect.Parts().layoutItem);
  return item ? item->grow : 0;
}

}  // namespace

void Layout::Describe(Fields& fields) {
  fields.Add("padding", padding);
  AddAlign(fields, "align", align);
}

const std::vector<UiRect*>& Layout::Members() {
  members_.clear();
  for (SceneObject* child : Object().Children()) {
    if (!child->ActiveSelf()) continue;
    UiRect& rect = UiRect::Of(*child);
    const LayoutItem* item = IfEnabled(rect.Parts().layoutItem);
    if (!item || !item->ignore) members_.push_back(&rect);
  }
  return members_;
}

float LineLayout::PreferredWidth() {
  // Heights stay 0 here, since Extent(0) reads widths only: their sum in a row, the widest in a
  // column.
  entries_.clear();
  for (UiRect* rect : Members()) entries_.push_back({rect, {rect->PreferredWidth(), 0}});
  return Extent(0) + padding.Total().x;
}

float LineLayout::PreferredHeight(float width) {
  Measure(width - padding.Total().x);
  return Extent(1) + padding.Total().y;
}

void LineLayout::Arrange(const UiBox& area) {
  const UiBox inner = padding.Inside(area);
  const Vec2 room = inner.Size();
  Measure(room.x);
  // A column can share out its height only now that Measure has found the children's heights; a
  // row has shared its width inside Measure.
  if (axis_ == 1) ShareOut(room.y);

  // Negative when the children overflow: with 120 units in a room of 100, centering starts at -10
  // and lets both ends stick out equally.
  float along = (room[axis_] - Extent(axis_)) * Fraction(align);
  for (auto& [rect, size] : entries_) {
    // A row's child with no height of its own fills the row, which also makes its cross offset 0.
    if (axis_ == 0 && !rect->fitHeight && !rect->FixedSize(1)) size.y = room.y;
    Vec2 offset = (room - size) * Fraction(crossAlign);
    offset[axis_] = along;
    rect->slot = FromTopLeft(inner, offset, size);
    along += size[axis_] + spacing;
  }
}

/// Widths come first, since wrapped text's height depends on them.
void LineLayout::Measure(float innerWidth) {
  entries_.clear();
  for (UiRect* rect : Members()) {
    const bool stretched = axis_ == 1 && !rect->fitWidth && !rect->FixedSize(0);
    float width = stretched ? innerWidth : rect->PreferredWidth();
    // Capped before the height is asked for, so that the height belongs to the width the child
    // really gets.
    if (axis_ == 1 && rect->fitWidth) width = std::min(width, innerWidth);
    entries_.push_back({rect, {width, 0}});
  }
  // Row widths must be final before the heights below are taken from them.
  if (axis_ == 0) ShareOut(innerWidth);
  for (auto& [rect, size] : entries_) size.y = rect->PreferredHeight(size.x);
}

/// Spare length goes to the children that grow; a row takes missing length from those without a
/// size.
void LineLayout::ShareOut(float length) {
  // Example for a row without spacing: widths 90 and 30 in a length of 100 leave -20, split 15 to
  // 5, which gives 75 and 25.
  const float spare = length - Extent(axis_);
  const auto weight = [&](const Entry& entry) {
    if (spare >= 0) return GrowthOf(*entry.rect);
    return axis_ == 0 && !entry.rect->FixedSize(0) ? entry.size.x : 0;
  };
  float total = 0;
  // Summed before any size changes, because the shrinking weights are the sizes themselves.
  for (const Entry& entry : entries_) total += weight(entry);
  // With nobody to grow or shrink, the sizes stay and Arrange aligns what is left over; this also
  // avoids a division by zero.
  if (total <= 0) return;
  for (Entry& entry : entries_) {
    entry.size[axis_] = std::max(entry.size[axis_] + spare * weight(entry) / total, 0.0f);
  }
}

float LineLayout::Extent(int axis) const {
  // Each entry adds one spacing, so starting one short leaves only the gaps between them: three of
  // 10 with spacing 5 give 40.
  float extent = axis == axis_ && !entries_.empty() ? -spacing : 0;
  for (const Entry& entry : entries_) {
    extent =
        axis == axis_ ? extent + spacing + entry.size[axis] : std::max(extent, entry.size[axis]);
  }
  return extent;
}

void LineLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields.Add("spacing", spacing);
  AddAlign(fields, "crossAlign", crossAlign);
}

void Grid::Arrange(const UiBox& area) {
  const int count = Count();
  // At least 1, as it divides the index below.
  const int perRow = columns > 0 ? columns : std::max(count, 1);
  const Vec2 spare = area.Size() - ContentSize(count);
  // With columns the content stays at the top, and `align` moves it sideways only; a single row is
  // also centered in height.
  const Vec2 start =
      Vec2(padding.left, padding.top) + spare * Vec2(Fraction(align), columns > 0 ? 0 : 0.5f);
  const auto place = [&](UiRect& rect, int index) {
    // With 3 per row, index 7 lands in column 1 of row 2, both counted from 0.
    const Vec2 cell(index % perRow, index / perRow);
    rect.slot = FromTopLeft(area, start + cell * (cellSize + spacing), cellSize);
  };
  if (!window) {
    for (int index = 0; UiRect * rect : Members()) place(*rect, index++);
    return;
  }
  // Empty places still advance the index, so the cells after them keep their positions.
  for (int index = window->first; const Ref<SceneObject>& cell : window->cells) {
    if (cell) place(UiRect::Of(*cell), index);
    ++index;
  }
}

int Grid::Count() { return window ? window->count : static_cast<int>(Members().size()); }

Vec2 Grid::ContentSize(int count) const {
  // Rounds up to whole rows: 7 cells in 3 columns need 3. The 64-bit sum cannot overflow for a
  // large count.
  const Vec2 cells =
      columns > 0 ? Vec2(columns, (count + int64_t{columns} - 1) / columns) : Vec2(count, 1);
  // One spacing comes off because gaps lie only between cells; without cells that would go below
  // zero, hence the limit.
  return glm::max(cells * (cellSize + spacing) - spacing, 0.0f) + padding.Total();
}

void Grid::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields.Add("cellSize", cellSize);
  fields.Add("spacing", spacing);
  fields.Add("columns", columns);
}

void LayoutItem::Describe(Fields& fields) {
  fields.Add("preferredWidth", preferredWidth);
  fields.Add("preferredHeight", preferredHeight);
  fields.Add("grow", grow);
  fields.Add("ignore", ignore);
}

Vec2 AspectFit::Fit(Vec2 size) const {
  // Written as a negation so that NaN is turned away too.
  if (!(aspectRatio > 0) || !std::isfinite(aspectRatio)) return size;
  // For 200 by 100 at ratio 1, which is too wide, Cover keeps the width and gives 200 by 200,
  // while Contain keeps the height and gives 100 by 100.
  const bool tooWide = size.x > size.y * aspectRatio;
  const bool keepWidth = mode == Mode::Height || (mode == Mode::Cover && tooWide) ||
                         (mode == Mode::Contain && !tooWide);
  return keepWidth ? Vec2(size.x, size.x / aspectRatio) : Vec2(size.y * aspectRatio, size.y);
}

void AspectFit::Describe(Fields& fields) {
  fields.Add("aspectRatio", aspectRatio);
  fields.Add("mode", mode,
             {{"cover", Mode::Cover},
              {"contain", Mode::Contain},
              {"width", Mode::Width},
              {"height", Mode::Height}});
}

}  // namespace corvane

#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/ui_rect.h"

namespace corvane {

/// One graphic, laid out. Its pointers are good until an object is next freed.
struct CanvasItem {
  UiRect* rect = nullptr;
  Graphic* graphic = nullptr;  ///< Null for the touch area of a handler that has no graphic.
  UiBox box;                   ///< Around the pivot; whole pixels large.
  UiPlacement placement;       ///< Puts the box's lowest corner on a pixel.
  int sortingOrder = 0;
  uint32_t sequence = 0;
};

/// Lays out the tree of `root`, `size` units large, and appends its items. Pixels start at the
/// root's bottom left corner; with `clipToRoot` nothing shows outside it.
void CollectItems(Canvas& root, Vec2 size, float pixelsPerUnit, bool clipToRoot,
                  std::vector<CanvasItem>& items);

/// Puts collected items in drawing order.
void SortItems(std::vector<CanvasItem>& items);

/// Counts the changes that add or take away items: a canvas, a rectangle or a graphic switched on
/// or off, moved to another parent or freed. Items collected since the last keep their pointers.
uint64_t CanvasTreeChanges();
void NoteCanvasTreeChange();

}  // namespace corvane

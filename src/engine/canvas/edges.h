#pragma once

#include "engine/core/math.h"
#include "engine/gfx/ui_mesh.h"

namespace corvane {

struct FieldValue;

/// A distance from each side of a rectangle.
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
  UiBox Inside(const UiBox& box) const { return {box.min + Low(), box.max - High()}; }
  bool operator==(const Edges&) const = default;
};

/// One number, [horizontal, vertical] or [left, top, right, bottom].
void ReadField(const FieldValue& source, Edges& edges);

}  // namespace corvane

#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_rect.h"

namespace corvane {

/// Clips its own children and scrolls them along one axis, with inertia and a spring at the ends.
/// The length to scroll is that of the layout on the same object.
class ScrollView : public Control, public DragHandler {
 public:
  bool horizontal = false;

  /// How far it has scrolled from the top or the left, in units; beyond the ends while it springs.
  float Offset() const { return offset_; }
  /// Jumps there, within the ends, and stops.
  void SetOffset(float offset);
  float MaxOffset() { return MaxOffset(UiRect::Of(*this).Size()); }
  /// The area of its children, given its own.
  UiBox ContentBox(const UiBox& view);

  void Describe(Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override;
  bool OnGrab(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease() override { held_ = false; }

 private:
  float MaxOffset(Vec2 viewSize);

  float offset_ = 0;
  float velocity_ = 0;
  bool held_ = false;
};

}  // namespace corvane

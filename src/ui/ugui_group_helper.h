#pragma once

#include "engine/canvas/canvas.h"
#include "framework/form_logic.h"

namespace corvane {

/// The display of a UI group: a canvas that covers the screen and sorts by the group's depth.
class UGuiGroupHelper final : public FormGroupDisplay {
 public:
  static constexpr int DepthFactor = 10000;

  void SetDepth(int depth) override {
    Canvas& canvas = Object().GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = depth * DepthFactor;
    UiRect::Of(*this).Stretch();
  }
};

}  // namespace corvane

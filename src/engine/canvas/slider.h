#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/fields.h"

namespace corvane {

/// A horizontal slider from 0 to 1. The pointer is measured against the handle's parent, or against
/// the slider itself when it has no handle.
class Slider final : public Control, public DragHandler {
 public:
  /// Raised for every change, by touch or by code.
  BindableSignal<float> onValueChanged;
  /// Their horizontal anchors follow the value; either may be absent.
  Ref<SceneObject> fill;
  Ref<SceneObject> handle;
  bool reversed = false;  ///< 1 is on the left.

  float Value() const { return value_; }
  /// Clamps.
  void SetValue(float value);

  void Describe(Fields& fields) override;
  void OnWake() override { ShowValue(); }
  bool OnGrab(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void ShowValue();

  float value_ = 0;
};

}  // namespace corvane

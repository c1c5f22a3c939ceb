#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/fields.h"

namespace corvane {

/// Raises an event when its object, or one below it, is tapped.
class Button final : public Control, public PointerHandler {
 public:
  BindableSignal<> onClick;
  float pressedAlpha = 0.7f;
  float disabledAlpha = 0.4f;

  /// What it and all below it are drawn with now.
  float Alpha() const { return !interactable ? disabledAlpha : pressed_ ? pressedAlpha : 1; }

  void Describe(Fields& fields) override;
  void OnDisable() override { pressed_ = false; }
  void OnPointerDown(const PointerEvent& /*event*/) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent& /*event*/) override { pressed_ = false; }
  void OnPointerClick(const PointerEvent& event) override;
  std::string_view ClickHandlerName() const override { return onClick.handlerName; }

 private:
  bool pressed_ = false;
};

}  // namespace corvane

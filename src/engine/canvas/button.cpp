/*
 * Lists a button's fields and raises its click signal, which stays silent while the button is not
 * interactable.
 */
#include "engine/canvas/button.h"

namespace corvane {

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Add("onClick", onClick);
  fields.Add("pressedAlpha", pressedAlpha);
  fields.Add("disabledAlpha", disabledAlpha);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable) onClick();
}

}  // namespace corvane

#include "engine/canvas/slider.h"

#include <algorithm>

#include "engine/canvas/ui_rect.h"

namespace corvane {

void Slider::SetValue(float value) {
  value = value > 0 ? std::min(value, 1.0f) : 0;
  if (value == value_) return;
  value_ = value;
  ShowValue();
  onValueChanged(value);
}

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  if (fields.Add("value", value_)) value_ = std::clamp(value_, 0.0f, 1.0f);
  fields.Add("reversed", reversed);
  fields.Add("fill", fill);
  fields.Add("handle", handle);
  fields.Add("onValueChanged", onValueChanged);
}

bool Slider::OnGrab(const PointerEvent& event) {
  OnDrag(event);
  return interactable;
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  UiRect& track = UiRect::Of(handle && handle->Parent() ? *handle->Parent() : Object());
  const UiBox box = track.LocalBox();
  if (box.Size().x <= 0) return;
  const float place = (track.ScreenToLocal(event.position).x - box.min.x) / box.Size().x;
  SetValue(reversed ? 1 - place : place);
}

void Slider::ShowValue() {
  const float place = reversed ? 1 - value_ : value_;
  if (fill) {
    UiRect& rect = UiRect::Of(*fill);
    rect.anchorMin.x = reversed ? place : 0;
    rect.anchorMax.x = reversed ? 1 : place;
  }
  if (handle) {
    UiRect& rect = UiRect::Of(*handle);
    rect.anchorMin.x = rect.anchorMax.x = place;
    rect.pivot.x = 0.5f;
  }
}

}  // namespace corvane

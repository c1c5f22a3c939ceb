/*
 * Moves a scroll offset with the finger, and lets it coast or spring back after the release.
 * OnGrab holds and stops the list, OnDrag adds the movement and keeps a smoothed speed, and
 * OnFrame carries that speed on once the hold has ended. The offset counts canvas units from the
 * start and may lie beyond either end until the spring has brought it back.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

// Speeds are units a second, times seconds.
constexpr float kCoastTime = 0.4f;  ///< In which a fling loses 63% of its speed.
constexpr float kSpringTime = 0.09f;
constexpr float kVelocityMemory = 0.04f;
constexpr float kRestSpeed = 12;
constexpr float kCatchSpeed = 400;  ///< A touch on a faster list stops it and clicks nothing.
constexpr float kTopSpeed = 12000;
constexpr float kStretch = 90;  ///< Units beyond an end at which the list follows at half speed.

}  // namespace

void ScrollView::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  velocity_ = 0;
}

float ScrollView::MaxOffset(Vec2 viewSize) {
  Layout* layout = IfEnabled(UiRect::Of(*this).Parts().layout);
  if (!layout) return 0;
  const float excess = horizontal ? layout->PreferredWidth() - viewSize.x
                                  : layout->PreferredHeight(viewSize.x) - viewSize.y;
  return std::max(excess, 0.0f);
}

UiBox ScrollView::ContentBox(const UiBox& view) {
  // Whole pixels, so that the parts of a cell do not shiver against each other.
  const float shift = std::round(offset_ * ScreenPixelsPerUnit()) / ScreenPixelsPerUnit();
  const float excess = MaxOffset(view.Size());
  if (horizontal) return {view.min - Vec2(shift, 0), view.max + Vec2(excess - shift, 0)};
  // A growing offset moves the content up. For a view from 0 to 100, excess 50 and shift 20, the
  // box runs from -30 to 120.
  return {view.min + Vec2(0, shift - excess), view.max + Vec2(0, shift)};
}

void ScrollView::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Add("horizontal", horizontal);
}

void ScrollView::OnFrame() {
  const float seconds = Service<Time>().unscaledDelta;
  // A list resting at its start leaves before MaxOffset makes the layout measure its children.
  if (held_ || seconds <= 0 || (offset_ == 0 && velocity_ == 0)) return;
  const float inside = std::clamp(offset_, 0.0f, MaxOffset());
  if (inside == offset_) {
    const float decay = std::exp(-seconds / kCoastTime);
    // The exact distance under exponential decay, so a fling goes equally far at any frame rate:
    // 1000 units a second carry it about 400.
    offset_ += velocity_ * kCoastTime * (1 - decay);
    velocity_ = std::abs(velocity_) < kRestSpeed ? 0 : velocity_ * decay;
    return;
  }
  Vec3 velocity(velocity_);
  offset_ = SmoothDamp(Vec3(offset_), Vec3(inside), velocity, kSpringTime, seconds).x;
  velocity_ = velocity.x;
  // Ends the spring, which would otherwise only creep closer; SetOffset also clears the speed.
  if (std::abs(offset_ - inside) < 0.5f) SetOffset(inside);
}

void ScrollView::OnDisable() {
  // The pointer tracker sends nothing to a disabled handler, so the hold must end here; left set,
  // it would keep OnFrame from moving the list.
  held_ = false;
  velocity_ = 0;
}

bool ScrollView::OnGrab(const PointerEvent& /*event*/) {
  held_ = true;
  return std::abs(std::exchange(velocity_, 0)) > kCatchSpeed;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float end = MaxOffset();
  if (!interactable || end == 0) return;
  float step = (horizontal ? -event.delta.x : event.delta.y) / ScreenPixelsPerUnit();
  const float beyond = offset_ + step - std::clamp(offset_ + step, 0.0f, end);
  // Only steps that lead further out are damped, to half at 90 units beyond; the way back follows
  // the finger fully.
  if (beyond * step > 0) step /= 1 + std::abs(beyond) / kStretch;
  offset_ += step;

  const float seconds = Service<Time>().unscaledDelta;
  if (seconds <= 0) return;
  const float speed = std::clamp(step / seconds, -kTopSpeed, kTopSpeed);
  // The old speed's weight falls with time, not frames: after 0.04 seconds 37% of it remains. A
  // finger that rests before lifting adds zeros, so the list does not fly off.
  velocity_ = glm::mix(speed, velocity_, std::exp(-seconds / kVelocityMemory));
}

}  // namespace corvane

/*
 * Turns touch and text input that arrives between frames into one steady state per frame. Events
 * wait in a queue until BeginFrame, which drops the touches lifted in the last frame, applies
 * events in order up to the first that has to wait, and then updates the primary pointer from the
 * result.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <cmath>

namespace corvane {

void Input::QueueTouch(int id, TouchPhase phase, Vec2 position) {
  if (std::isfinite(position.x) && std::isfinite(position.y))
    queued_.push_back({id, phase, position});
}

void Input::CancelTouches() {
  // Events still waiting are dropped, so a finger whose Began is among them never appears.
  queued_.clear();
  for (const Touch& touch : touches_) QueueTouch(touch.id, TouchPhase::Canceled, touch.position);
}

void Input::BeginFrame() {
  text_.swap(queuedText_);
  queuedText_.clear();
  std::erase_if(touches_, [](const Touch& touch) { return touch.Lifted(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  const bool screenWasEmpty = touches_.empty();
  while (!queued_.empty() && Apply(queued_.front())) queued_.pop_front();
  FollowPrimary(screenWasEmpty);
}

// False when the event would hide this frame's phase of its finger, and so has to wait.
bool Input::Apply(const Touch& event) {
  const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
  if (touch == touches_.end()) {
    if (event.phase == TouchPhase::Began && (multiTouchEnabled || touches_.empty()))
      touches_.push_back(event);
    // An event of an unknown or refused finger counts as handled; otherwise it would block the
    // queue.
    return true;
  }
  // With Began and Ended queued together, Ended finds the phase still Began and stays at the front
  // until the next frame, holding back the events of other fingers too.
  if (touch->phase == TouchPhase::Began || touch->Lifted()) return false;
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  if (event.Lifted()) {
    touch->phase = event.phase;
  } else if (touch->delta != Vec2(0)) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

void Input::FollowPrimary(bool screenWasEmpty) {
  primaryWentUp_ = false;
  primary_.delta = Vec2(0);
  if (PointerHeld()) {
    // The primary was not lifted last frame, so BeginFrame kept its touch and the search cannot
    // miss.
    primary_ = *std::ranges::find(touches_, primary_.id, &Touch::id);
    primaryWentUp_ = primary_.phase == TouchPhase::Ended;
  } else if (screenWasEmpty && !touches_.empty()) {
    primary_ = touches_.front();
  }
}

}  // namespace corvane

#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace corvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its button is held. Pixels, from the bottom left.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.

  bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The touches and the typing of this frame, a service.
class Input {
 public:
  /// While off, only one finger at a time counts.
  bool multiTouchEnabled = true;

  /// Takes effect in the next frame. A finger that comes and goes between two frames is seen in
  /// both phases, one frame each.
  void QueueTouch(int id, TouchPhase phase, Vec2 position);
  /// UTF-8, where "\b" is the backspace key and "\n" the return key.
  void QueueText(std::string_view text) { queuedText_ += text; }
  /// Cancels every finger, as when the surface goes away under them.
  void CancelTouches();

  void BeginFrame();

  /// In the order in which they began; a lifted one is listed for one last frame.
  std::span<const Touch> Touches() const { return touches_; }
  std::string_view TypedText() const { return text_; }

  // The primary pointer is the first finger on an empty screen.
  bool PointerWentDown() const { return primary_.phase == TouchPhase::Began; }
  bool PointerHeld() const { return !primary_.Lifted(); }
  bool PointerWentUp() const { return primaryWentUp_; }
  Vec2 PointerPosition() const { return primary_.position; }
  Vec2 PointerDelta() const { return primary_.delta; }

 private:
  bool Apply(const Touch& event);
  void FollowPrimary(bool screenWasEmpty);

  std::deque<Touch> queued_;
  std::vector<Touch> touches_;
  Touch primary_{.phase = TouchPhase::Ended};
  bool primaryWentUp_ = false;
  std::string queuedText_;
  std::string text_;
};

}  // namespace corvane

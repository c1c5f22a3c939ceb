#pragma once

#include <functional>

#include "engine/canvas/ui_rect.h"

// Changes of a rectangle over scaled time. A tween takes its first step in the frame's tween pass,
// goes on while its object is inactive, and ends silently with it.
namespace corvane {

enum class Ease { Linear, OutQuad, OutBounce };

/// The eased progress for `t` from 0 to 1.
float ApplyEase(Ease ease, float t);

struct TweenOptions {
  Ease ease = Ease::OutQuad;
  /// Runs after the last step, unless the tween was stopped; it may start others.
  std::function<void()> onComplete;
};

void TweenSizeDelta(UiRect& rect, Vec2 to, float seconds, TweenOptions options = {});
/// The anchored position.
void TweenPosition(UiRect& rect, Vec2 to, float seconds, TweenOptions options = {});
/// See UiRect::LocalPosition.
void TweenLocalPosition(UiRect& rect, Vec2 to, float seconds, TweenOptions options = {});
void TweenLocalY(UiRect& rect, float to, float seconds, TweenOptions options = {});
/// Adds to whatever else moves the rectangle.
void TweenMoveBy(UiRect& rect, Vec2 offset, float seconds, TweenOptions options = {});

/// Ends the rectangle's tweens where they are.
void StopTweens(const UiRect& rect);

/// The engine calls it once a frame, after the updates.
void StepTweens();

}  // namespace corvane

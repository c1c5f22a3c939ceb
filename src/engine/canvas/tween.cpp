/*
 * Animates rectangles over time. The starting functions put an entry into the list of the shared
 * Tweens service, with a closure that can show a given progress; StepTweens then walks the list,
 * advances the clocks and calls the closures. A tween ends, by finishing or by being stopped, when
 * its rect is cleared, and the entry stays in place until the sweep that closes the pass.
 */
#include "engine/canvas/tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace corvane {
namespace {

struct Tween {
  Ref<UiRect> rect;
  /// Shows the eased progress, given that of the step before too.
  std::function<void(UiRect&, float progress, float before)> apply;
  float duration = 0;
  TweenOptions options;
  float time = 0;
  float progress = 0;
};

struct Tweens {
  std::vector<Tween> running;
};

void TweenField(UiRect& rect, Vec2 UiRect::*field, Vec2 to, float seconds, TweenOptions options) {
  // The start value is captured at the call and each step sets the field outright, so what others
  // write to it meanwhile is lost.
  const auto apply = [field, from = rect.*field, to](UiRect& target, float progress, float) {
    target.*field = glm::mix(from, to, progress);
  };
  Service<Tweens>().running.push_back({rect, apply, seconds, std::move(options)});
}

/// Four parabolas: a fall, and three ever smaller hops.
float Bounce(float t) {
  const float time = t * 2.75f;
  // A hop is 1 at both ends and lowest at `peak`: hop(1.5, 0.5) gives 1 at times 1 and 2 but 0.75
  // at 1.5. So the pieces join, and the last ends at 1.
  const auto hop = [time](float peak, float halfLength) {
    return 1 - halfLength * halfLength + (time - peak) * (time - peak);
  };
  if (time < 1) return hop(0, 1);
  if (time < 2) return hop(1.5f, 0.5f);
  return time < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  if (ease == Ease::Linear) return t;
  return ease == Ease::OutQuad ? t * (2 - t) : Bounce(t);
}

void TweenSizeDelta(UiRect& rect, Vec2 to, float seconds, TweenOptions options) {
  TweenField(rect, &UiRect::sizeDelta, to, seconds, std::move(options));
}

void TweenPosition(UiRect& rect, Vec2 to, float seconds, TweenOptions options) {
  TweenField(rect, &UiRect::position, to, seconds, std::move(options));
}

void TweenLocalPosition(UiRect& rect, Vec2 to, float seconds, TweenOptions options) {
  TweenPosition(rect, rect.position + to - rect.LocalPosition(), seconds, std::move(options));
}

void TweenLocalY(UiRect& rect, float to, float seconds, TweenOptions options) {
  TweenMoveBy(rect, {0, to - rect.LocalPosition().y}, seconds, std::move(options));
}

void TweenMoveBy(UiRect& rect, Vec2 offset, float seconds, TweenOptions options) {
  const auto apply = [offset](UiRect& target, float progress, float before) {
    // Adds just the gain since the last step: an offset of 10 at progress 0.75 and then 1 adds 7.5
    // and 2.5.
    target.position += offset * (progress - before);
  };
  Service<Tweens>().running.push_back({rect, apply, seconds, std::move(options)});
}

void StopTweens(const UiRect& rect) {
  for (Tween& tween : Service<Tweens>().running) {
    // Cleared, not erased, since a completion may call this while StepTweens goes through the list
    // by index.
    if (tween.rect == &rect) tween.rect = nullptr;
  }
}

void StepTweens() {
  std::vector<Tween>& running = Service<Tweens>().running;
  const float seconds = Service<Time>().delta;
  // By index: a completion may add tweens, and those wait for the next frame.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    Tween& tween = running[i];
    if (!tween.rect || tween.rect->Object().IsDestroyed()) continue;
    tween.time += seconds;
    // A duration of 0 is done on its first step, so the division below is not reached.
    const bool done = tween.time >= tween.duration;
    const float progress = done ? 1 : ApplyEase(tween.options.ease, tween.time / tween.duration);
    tween.apply(*tween.rect, progress, std::exchange(tween.progress, progress));
    if (!done) continue;
    tween.rect = nullptr;
    // Moved to a local first: the call may add tweens, and the vector may then reallocate and
    // leave `tween` dangling.
    if (const auto onComplete = std::move(tween.options.onComplete))
      RunGuarded("tween", onComplete);
  }
  std::erase_if(running, [](const Tween& tween) { return !tween.rect; });
}

}  // namespace corvane

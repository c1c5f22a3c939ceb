#pragma once

#include <cstdint>

namespace corvane {

/// The frame clock, a service. Times are seconds since the start; the embedder hands each step in.
struct Time {
  static constexpr float kFixedStep = 1.f / 50;

  float scale = 1;  ///< Game speed: 0 stops scaled time.
  double now = 0;
  float delta = 0;
  double unscaledNow = 0;
  float unscaledDelta = 0;
  int64_t frame = 0;

  /// Begins the next frame. A long stall counts as a third of a second, so that nothing jumps.
  void Advance(double seconds) {
    const double step = seconds > 0 ? (seconds < 1. / 3 ? seconds : 1. / 3) : 0;
    unscaledDelta = static_cast<float>(step);
    unscaledNow += step;
    delta = static_cast<float>(step * scale);
    now += step * scale;
    ++frame;
  }
};

}  // namespace corvane

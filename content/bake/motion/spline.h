#pragma once

#include <span>

#include "bake/kit/shape.h"

namespace corvane::bake {

/// The value at `time` of a curve through `value(i)` at `times[i]`, a vector of any length. It
/// starts and ends at rest and never swings beyond its keys, so that two equal keys are a hold.
template <typename Value>
auto Spline(std::span<const float> times, const Value& value, float time) {
  using Vector = decltype(value(0));
  const int last = static_cast<int>(times.size()) - 1;
  const auto chord = [&](int i) { return (value(i + 1) - value(i)) / (times[i + 1] - times[i]); };
  const auto slope = [&](int i) {
    if (i == 0 || i == last) return Vector(0);
    const Vector a = chord(i - 1), b = chord(i);
    return (a * glm::abs(b) + b * glm::abs(a)) / (glm::abs(a) + glm::abs(b) + 1e-9f);
  };
  int i = 0;
  while (i + 1 < last && times[i + 1] <= time) ++i;
  const float span = times[i + 1] - times[i];
  const float t = std::clamp((time - times[i]) / span, 0.0f, 1.0f);
  return glm::mix(value(i), value(i + 1), t * t * (3 - 2 * t)) +
         span * t * (1 - t) * ((1 - t) * slope(i) - t * slope(i + 1));
}

}  // namespace corvane::bake

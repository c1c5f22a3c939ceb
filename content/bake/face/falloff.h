#pragma once

#include <algorithm>
#include <cmath>

#include "bake/kit/shape.h"

namespace corvane::bake {

/// A smooth hill: 1 at distance 0, and 0 from distance 1 on.
inline float Hill(float distance) {
  const float t = std::max(0.0f, 1 - distance * distance);
  return t * t * t;
}

/// A smooth hill over the ellipse with these radii.
inline float Hill(vec2 at, vec2 centre, vec2 radii) {
  return Hill(glm::length((at - centre) / radii));
}

/// A power that treats a negative base as 0.
inline float Power(float base, float exponent) { return std::pow(std::max(base, 0.0f), exponent); }

}  // namespace corvane::bake

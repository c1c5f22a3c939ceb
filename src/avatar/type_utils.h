#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace corvane::TypeUtils {

inline bool AlmostEqual(float a, float b) { return std::abs(a - b) < 1e-6f; }

inline bool AlmostEqual(Vec3 a, Vec3 b) {
  return AlmostEqual(a.x, b.x) && AlmostEqual(a.y, b.y) && AlmostEqual(a.z, b.z);
}

/// Less than a hundred-thousandth of a unit apart.
inline bool SamePlace(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 9.9999994e-11f; }

}  // namespace corvane::TypeUtils

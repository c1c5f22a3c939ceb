#pragma once

// Distance fields: negative inside, in metres. Everything in the baker is authored in glTF's
// space: y up, the figure facing +Z, its left at +X.

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <initializer_list>
#include <numbers>
#include <span>

namespace corvane::bake {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// Roughly the distance to a surface; it may overstate it by half at most.
using Field = std::function<float(vec3)>;

struct Region {
  vec3 min{0};
  vec3 max{0};

  static Region Around(vec3 centre, float reach) { return {centre - reach, centre + reach}; }
  float Distance(vec3 p) const { return glm::length(p - glm::clamp(p, min, max)); }
};

/// Eases from 0 at `from` to 1 at `to`, which may lie on either side of it.
inline float Ramp(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

/// 1 at 0, easing to 0 at `reach` on both sides.
inline float Bump(float x, float reach) { return Ramp(reach, 0, std::abs(x)); }

/// The offset of `x` from the nearest multiple of `period`.
inline float Repeat(float x, float period) { return x - period * std::floor(x / period + 0.5f); }

/// Folds the figure's right side onto its left.
inline vec3 LeftSide(vec3 p) { return {std::abs(p.x), p.y, p.z}; }

/// The rotation by `degrees` about `axis`, counter-clockwise seen from its tip.
inline quat Turn(float degrees, vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

/// Union with a fillet about `k` wide.
inline float Blend(float a, float b, float k) {
  const float h = std::max(k - std::abs(a - b), 0.0f) / k;
  return std::min(a, b) - h * h * h * k / 6;
}

/// Intersection, its edge rounded over about `k`.
inline float Overlap(float a, float b, float k) { return -Blend(-a, -b, k); }

/// `a` without `b`, the edge rounded over about `k`.
inline float Carve(float a, float b, float k) { return -Blend(-a, b, k); }

inline float Sphere(vec3 p, vec3 centre, float radius) { return glm::distance(p, centre) - radius; }

inline float Ellipsoid(vec3 p, vec3 centre, vec3 radii) {
  const vec3 q = (p - centre) / radii;
  const float k = glm::length(q);
  return k < 1e-5f ? -radii.x : k * (k - 1) / glm::length(q / radii);
}

/// Where the point of the segment nearest to `p` lies: 0 at `a`, 1 at `b`.
template <typename Vector>
float Along(Vector p, Vector a, Vector b) {
  return std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
}

/// A round-ended limb whose radius goes from `radiusA` to `radiusB`.
inline float Taper(vec3 p, vec3 a, vec3 b, float radiusA, float radiusB) {
  const float t = Along(p, a, b);
  return glm::distance(p, glm::mix(a, b, t)) - glm::mix(radiusA, radiusB, t);
}

inline float RoundBox(vec3 p, vec3 centre, vec3 halfSize, float rounding) {
  const vec3 q = glm::abs(p - centre) - halfSize + rounding;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - rounding;
}

/// A ring round the unit vector `axis`.
inline float Torus(vec3 p, vec3 centre, vec3 axis, float radius, float thickness) {
  const float height = glm::dot(p - centre, axis);
  return glm::length(vec2(glm::length(p - centre - height * axis) - radius, height)) - thickness;
}

// Flat outlines, for cuts and prints.

inline float Stroke(vec2 p, vec2 a, vec2 b) {
  return glm::distance(p, glm::mix(a, b, Along(p, a, b)));
}

inline float RoundRect(vec2 p, vec2 centre, vec2 halfSize, float rounding) {
  const vec2 q = glm::abs(p - centre) - halfSize + rounding;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - rounding;
}

/// The signed distance to a simple polygon of either winding.
float Polygon(vec2 p, std::initializer_list<vec2> corners);

/// A smooth curve through `keys`, which rise in x; level beyond the first and the last.
float Curve(float x, std::span<const vec2> keys);
inline float Curve(float x, std::initializer_list<vec2> keys) {
  return Curve(x, std::span(keys.begin(), keys.size()));
}

/// A repeatable random number from 0 to 1.
float Hash(int x, int y = 0, int z = 0);

/// Smooth noise from -1 to 1 with features about 1 across.
float Noise(vec3 p);

/// The field's unit normal, averaged over about `reach`.
vec3 Normal(const Field& field, vec3 p, float reach = 0.001f);

/// The point of the surface nearest to `p`, which should be close to it.
vec3 Project(const Field& field, vec3 p);

/// Where a ray from `outside` along the unit vector `direction` meets the surface.
vec3 Cast(const Field& field, vec3 outside, vec3 direction);

}  // namespace corvane::bake

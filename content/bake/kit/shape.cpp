/*
 * Holds the larger tools for distance fields: outlines and curves, repeatable noise, and searches
 * for a field's surface. Noise blends Hash values at lattice points, while Project follows Normal,
 * which measures the field's slope by sampling on both sides of a point.
 */
#include "bake/kit/shape.h"

#include <cstdint>
#include <limits>

namespace corvane::bake {

float Polygon(vec2 p, std::initializer_list<vec2> corners) {
  float distance = std::numeric_limits<float>::max();
  bool inside = false;
  // Starting from the last corner includes the closing edge; there must be at least one corner.
  vec2 a = *std::prev(corners.end());
  for (const vec2 b : corners) {
    distance = std::min(distance, Stroke(p, a, b));
    // Counts the edges crossed to the right of `p`; an odd count means inside. The first test also
    // rules out level edges, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < glm::mix(a.x, b.x, (p.y - a.y) / (b.y - a.y))) {
      inside = !inside;
    }
    a = b;
  }
  return inside ? -distance : distance;
}

float Curve(float x, std::span<const vec2> keys) {
  if (x <= keys.front().x) return keys.front().y;
  if (x >= keys.back().x) return keys.back().y;
  size_t i = 0;
  while (keys[i + 1].x < x) ++i;
  // The slope at a key comes from its two neighbours, or from one at either end. For (0, 0), (1,
  // 1), (3, 1) the slopes are 1, 1/3 and 0, so the curve overshoots to about 1.08 at x = 2.
  const auto slope = [keys](size_t at) {
    const vec2 step = keys[std::min(at + 1, keys.size() - 1)] - keys[at == 0 ? 0 : at - 1];
    return step.y / step.x;
  };
  const float width = keys[i + 1].x - keys[i].x;
  const float t = (x - keys[i].x) / width;
  return glm::mix(keys[i].y, keys[i + 1].y, t * t * (3 - 2 * t)) +
         width * t * (1 - t) * ((1 - t) * slope(i) - t * slope(i + 1));
}

float Hash(int x, int y, int z) {
  uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x7F4A7C15u +
               static_cast<uint32_t>(z) * 0x3C6EF373u + 0x1B873593u;
  h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
  h = (h ^ (h >> 13)) * 0x297A2D39u;
  // The 24 bits that remain fit a float exactly, so the result stays below 1.
  return static_cast<float>((h ^ (h >> 16)) >> 8) / (1 << 24);
}

float Noise(vec3 p) {
  const glm::ivec3 cell(glm::floor(p));
  const vec3 t = glm::smoothstep(vec3(0), vec3(1), p - vec3(cell));
  const auto row = [&](int y, int z) {
    return glm::mix(Hash(cell.x, cell.y + y, cell.z + z), Hash(cell.x + 1, cell.y + y, cell.z + z),
                    t.x);
  };
  return 2 * glm::mix(glm::mix(row(0, 0), row(1, 0), t.y), glm::mix(row(0, 1), row(1, 1), t.y),
                      t.z) -
         1;
}

namespace {

vec3 Gradient(const Field& field, vec3 p, float reach) {
  vec3 gradient;
  for (int axis = 0; axis < 3; ++axis) {
    vec3 step(0);
    step[axis] = reach;
    gradient[axis] = (field(p + step) - field(p - step)) / (2 * reach);
  }
  return gradient;
}

}  // namespace

vec3 Normal(const Field& field, vec3 p, float reach) {
  const vec3 gradient = Gradient(field, p, reach);
  // Where the field is flat there is no direction to normalise, so up is returned instead of NaN.
  return glm::length(gradient) > 1e-6f ? glm::normalize(gradient) : vec3(0, 1, 0);
}

vec3 Project(const Field& field, vec3 p) {
  // Steps fall short because a field may overstate its distance. With an exact field each leaves a
  // fifth, so six leave 0.2^6, about 0.00006 of the start.
  for (int i = 0; i < 6; ++i) p -= Normal(field, p) * field(p) * 0.8f;
  return p;
}

vec3 Cast(const Field& field, vec3 outside, vec3 direction) {
  // An overstatement by half still gives a step of only 1.5 * 0.6 = 0.9 of the true distance.
  // Steps of at most 0.05 limit the ray to 3.2 metres; a ray that meets nothing returns the point
  // it has reached.
  for (int i = 0; i < 64; ++i) outside += direction * std::min(field(outside) * 0.6f, 0.05f);
  return outside;
}

}  // namespace corvane::bake

/*
 * Resamples a few rings into evenly spaced sections, so that a lookup needs no search.
 */
#include "bake/figure/loft.h"

namespace corvane::bake {

// Needs rings of at least two heights, or the step would be zero. They are read backwards to give
// `Curve` rising keys.
Loft::Loft(const std::vector<Ring>& rings)
    : bottom_(rings.back().y), step_((rings.front().y - bottom_) / kSamples) {
  for (int part = 0; part < 4; ++part) {
    std::vector<vec2> keys;
    for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring) {
      const vec4 section(ring->x, (ring->front + ring->back) / 2, ring->halfWidth,
                         (ring->front - ring->back) / 2);
      keys.emplace_back(ring->y, section[part]);
    }
    for (int i = 0; i <= kSamples; ++i) sections_[i][part] = Curve(bottom_ + step_ * i, keys);
  }
}

float Loft::operator()(vec3 p) const {
  // Stops just short of the last section, so that `below + 1` stays in range.
  const float at = std::clamp((p.y - bottom_) / step_, 0.0f, kSamples - 1e-3f);
  const int below = static_cast<int>(at);
  const vec4 section = glm::mix(sections_[below], sections_[below + 1], at - below);
  const vec2 radii(section.z, section.w);
  const vec2 q = (vec2(p.x, p.z) - vec2(section)) / radii;
  const float k = glm::length(q);
  // Exact for circles: radius 0.1 at distance 0.15 gives 1.5 * 0.5 / 15 = 0.05. The centre would
  // divide by zero.
  return k < 1e-5f ? -radii.y : k * (k - 1) / glm::length(q / radii);
}

}  // namespace corvane::bake

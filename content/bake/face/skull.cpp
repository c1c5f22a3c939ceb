/*
 * Computes the skull's surface from level cuts. SectionAt gives the cut at a height; Front reads
 * its depth directly, while Toward bisects along a ray with Contains as the test. Normal takes
 * differences of Toward, and Slide of Front. Front uses the skull's own shape everywhere but
 * Toward blends to the default one at the back, so the two can differ away from the face.
 */
#include "bake/face/skull.h"

#include "bake/face/falloff.h"

namespace corvane::bake {
namespace {

constexpr float kTop = 1.725f;
constexpr float kChin = 1.355f;
constexpr float kHalfWidth = 0.166f;
constexpr float kFront = 0.158f;
constexpr float kBack = -0.170f;
constexpr float kFaceFlatness = 2.4f;

/// A level cut through the skull: two half ovals that meet at `middle`.
struct Section {
  float halfWidth, middle, front, back, flatness;
};

Section SectionAt(const Skull& skull, float y) {
  // Both formulas give the same cut at the centre's level, where `up` and `down` are 0, so the
  // upper and lower parts join without a step.
  if (y >= Skull::kCentre.y) {
    const float up = (y - Skull::kCentre.y) / (kTop - Skull::kCentre.y);
    const float size = Power(1 - Power(up, 2.04f), 0.5f);
    return {kHalfWidth * size, 0, kFront * size, -kBack * size,
            glm::mix(kFaceFlatness, 2.0f, Ramp(0, 1, up))};
  }
  const float down =
      std::min(1.0f, (Skull::kCentre.y - y) / (Skull::kCentre.y - kChin + skull.chin));
  const float middle = 0.088f * Power(down, 3);
  return {kHalfWidth * Power(1 - Power(down, skull.jawFullness), skull.chinTaper), middle,
          (kFront - middle) * Power(1 - Power(down, 4.5f), 0.5f),
          (middle - kBack) * Power(1 - Power(down, 2.2f), 0.5f),
          glm::mix(kFaceFlatness, 2.05f, Ramp(0.2f, 0.9f, down))};
}

/// Cheeks, muzzle, chin and the hollows of the eyes.
float SoftForms(const Skull& skull, vec2 at) {
  const auto pair = [at](vec2 centre, vec2 radii) {
    return Hill(at, centre, radii) + Hill(at, {-centre.x, centre.y}, radii);
  };
  return skull.cheeks * pair({0.072f, 1.450f}, {0.066f, 0.058f}) +
         0.009f * Hill(at, {0, 1.428f}, {0.080f, 0.062f}) +
         (0.004f + 0.7f * skull.chin) *
             Hill(at, {0, 1.380f - skull.chin}, vec2(0.040f, 0.024f) + vec2(2, 0.6f) * skull.chin) -
         0.005f * pair({0.048f, 1.512f}, {0.075f, 0.062f});
}

float FrontDepth(const Skull& skull, const Section& section, vec2 at) {
  const float across = std::abs(at.x) / std::max(section.halfWidth, 1e-6f);
  const float depth = Power(1 - Power(across, section.flatness), 1 / section.flatness);
  // `depth` falls from 1 in the middle to 0 at the outline. Fading the soft forms with it makes
  // the front meet the back there, at `middle`.
  return section.middle + section.front * depth + SoftForms(skull, at) * Ramp(0, 0.6f, depth);
}

bool Contains(const Skull& skull, vec3 point) {
  const Section section = SectionAt(skull, point.y);
  // Returning here also protects the division below where a cut has no width, as at the tip of the
  // chin.
  if (std::abs(point.x) >= section.halfWidth) return false;
  if (point.z >= section.middle) return point.z < FrontDepth(skull, section, point);
  return std::hypot(point.x / section.halfWidth, (point.z - section.middle) / section.back) < 1;
}

float Reach(const Skull& skull, vec3 direction) {
  // The surface must cross the ray once between 0.1 and 0.26 m from the centre. Twenty halvings of
  // that 0.16 m leave an error below 0.2 micrometres.
  float inside = 0.1f;
  float outside = 0.26f;
  for (int step = 0; step < 20; ++step) {
    const float middle = (inside + outside) / 2;
    (Contains(skull, Skull::kCentre + direction * middle) ? inside : outside) = middle;
  }
  return inside;
}

}  // namespace

vec3 Skull::Toward(vec3 direction) const {
  // The skull's own shape counts fully from direction.z = 0.25 forwards and not at all behind
  // -0.3, where every skull is the default one.
  const float own = *this == Skull{} ? 0 : Ramp(-0.3f, 0.25f, direction.z);
  const auto part = [direction](const Skull& skull, float share) {
    return share > 0 ? share * Reach(skull, direction) : 0;
  };
  return kCentre + direction * (part(*this, own) + part(Skull{}, 1 - own));
}

vec3 Skull::Front(vec2 at, float lift) const {
  return {at, FrontDepth(*this, SectionAt(*this, at.y), at) + lift};
}

vec3 Skull::Normal(vec3 position) const {
  constexpr float kStep = 0.02f;
  const vec3 out = glm::normalize(position - kCentre);
  const vec3 pole = std::abs(out.y) < 0.9f ? vec3(0, 1, 0) : vec3(0, 0, 1);
  const vec3 across = glm::normalize(glm::cross(pole, out));
  const auto chord = [&](vec3 along) {
    return Toward(glm::normalize(out + along * kStep)) -
           Toward(glm::normalize(out - along * kStep));
  };
  // The cross product of `across` and `out` x `across` is `out`, so this order of the chords turns
  // the normal outwards.
  return glm::normalize(glm::cross(chord(across), chord(glm::cross(out, across))));
}

vec3 Skull::Slide(vec2 from, vec2 step) const {
  // At the outline the surface turns edge-on, and following it would throw points far back.
  const float limit = 1.3f * glm::length(step);
  // A step of 10 mm changes the depth by 13 mm at most, and a zero step gives no movement.
  return {step, std::clamp(Front(from + step).z - Front(from).z, -limit, limit)};
}

}  // namespace corvane::bake

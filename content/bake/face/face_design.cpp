/*
 * Holds the measurements of the two faces and turns them into curves and heights that can be
 * evaluated at any point of the face plane. The eye is a closed curve run through by an angle, the
 * nose a blend of hills, and the mouth a bent line from which both lips are measured. Pictures and
 * movements are computed from these same functions, so a changed number shifts both together.
 */
#include "bake/face/face_design.h"

#include "bake/face/falloff.h"

namespace corvane::bake {
namespace {

// The cosine walks from corner to corner while the sine lifts the point off the line between them.
// For the female eye at pi/2 the point is halfway, at (0.075, 1.499), and rises by 0.040 to y =
// 1.539.
vec2 LidPoint(const EyeOutline& eye, float angle) {
  const float across = std::cos(angle);
  const float arch = std::sin(angle);
  // The upper lid peaks towards the nose and the lower one away from it.
  const float rise = Power(std::abs(arch), 1.12f) * (arch > 0 ? eye.upper * (1 + 0.10f * across)
                                                              : -eye.lower * (1 - 0.12f * across));
  return glm::mix(eye.inner, eye.outer, (1 - across) / 2) + vec2(0, rise);
}

constexpr FaceDesign kFemale{.skull = {.jawFullness = 2.65f, .chinTaper = 0.60f, .cheeks = 0.008f},
                             .eye = {.inner = {0.036f, 1.496f},
                                     .outer = {0.114f, 1.502f},
                                     .upper = 0.040f,
                                     .lower = 0.0205f},
                             .irisCentre = {0.0725f, 1.5085f},
                             .irisRadii = {0.0295f, 0.0335f},
                             .liner = 0.0074f,
                             .lashes = 0.018f,
                             .nose = {1.463f, 0.0165f, {0.021f, 0.019f}, 0.011f, 0.005f, 0.0035f},
                             .mouth = {1.420f, 0.034f, 0.0105f, 0.0082f, 0.0108f, 0.0036f},
                             .lipCover = 0.76f,
                             .rosiness = 1.0f};

constexpr FaceDesign kMale{
    .skull = {.jawFullness = 3.2f, .chinTaper = 0.66f, .cheeks = 0.002f, .chin = 0.011f},
    .eye = {.inner = {0.035f, 1.499f},
            .outer = {0.109f, 1.501f},
            .upper = 0.031f,
            .lower = 0.0175f},
    .irisCentre = {0.0700f, 1.5072f},
    .irisRadii = {0.0245f, 0.0272f},
    .liner = 0.0046f,
    .lashes = 0.009f,
    .nose = {1.459f, 0.021f, {0.024f, 0.020f}, 0.014f, 0.008f, 0.011f},
    .mouth = {1.412f, 0.041f, 0.0115f, 0.0046f, 0.0092f, 0.0026f},
    .lipCover = 0.48f,
    .rosiness = 0.35f};

}  // namespace

// The outward direction is the curve's direction turned a quarter counter-clockwise, which points
// up on the upper lid and down on the lower one. Taking it across 0.15 radians to either side
// rounds the offset curve at the corners.
vec2 EyeOutline::At(float angle, float offset) const {
  constexpr float kStep = 0.15f;
  const vec2 along =
      glm::normalize(LidPoint(*this, angle + kStep) - LidPoint(*this, angle - kStep));
  return LidPoint(*this, angle) + offset * vec2(-along.y, along.x);
}

vec2 EyeOutline::Centre() const { return (inner + outer) / 2.0f + vec2(0, (upper - lower) / 2); }

float NoseForm::Relief(vec2 at) const {
  // The tip falls away quickly below and runs out into the bridge above.
  const vec2 radii = tipRadii * vec2(1, at.y > tipY ? 1.25f : 1.05f);
  const float tip = tipHeight * Power(Hill(at, {0, tipY}, radii), 0.82f);
  const float wing =
      wingHeight * Hill({std::abs(at.x), at.y}, {wingSpread, tipY - 0.003f}, {0.015f, 0.014f});
  const float bridge = bridgeHeight * Hill(at, {0, tipY + 0.026f}, {0.022f, 0.052f});
  // The root of the squares blends overlapping forms without a ridge: heights of 3 and 4 give 5,
  // not 7.
  return std::sqrt(tip * tip + wing * wing + bridge * bridge);
}

// The line reaches `smile` at the corner and climbs on to 1.15 half widths, where it levels off at
// about 1.36 times `smile`.
float MouthForm::LineAt(float x) const {
  return y + smile * Power(std::min(std::abs(x) / halfWidth, 1.15f), 2.2f);
}

float MouthForm::LipAt(float x, bool upper) const {
  const float across = std::abs(x) / halfWidth;
  if (!upper) return lowerLip * Power(1 - Power(across / 0.94f, 2), 0.8f);
  // The second factor dips the middle of the upper lip: its height is 0.82 of `upperLip` at x = 0
  // and about 0.97 at 0.3 half widths.
  return upperLip * Power(1 - Power(across / 0.97f, 1.8f), 1) *
         (1.1f - 0.28f * Hill(across / 0.3f));
}

float MouthForm::Relief(vec2 at) const {
  const float above = at.y - LineAt(at.x);
  const float lip = above > 0 ? upperLip : lowerLip;
  const float middle = Hill(std::abs(at.x) / (1.35f * halfWidth));
  const float swell = pout * middle * Hill((std::abs(above) - 0.45f * lip) / (1.25f * lip));
  const float groove =
      0.0022f * Hill(above / 0.0036f) * Ramp(1.2f, 0.9f, std::abs(at.x) / halfWidth);
  const float dimple =
      0.002f * Hill({std::abs(at.x), at.y}, {halfWidth, y + smile}, {0.012f, 0.012f});
  return swell - groove - dimple;
}

const FaceDesign& FemaleFace() { return kFemale; }
const FaceDesign& MaleFace() { return kMale; }

}  // namespace corvane::bake

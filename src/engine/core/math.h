#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees.
namespace corvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A rectangle by its lowest corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  ///< Of length 1.
};

/// Turns about Z, then X, then Y. A positive X looks down, a positive Y to the right.
Quat EulerToRotation(Vec3 degrees);

/// Each angle is at least 0 and below 360; rounding noise around 0 reads as 0, not as 359.99.
Vec3 RotationToEuler(const Quat& rotation);

/// `axis` has length 1.
inline Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

/// The shortest turn that takes direction `from` to `to`; neither needs length 1.
Quat RotationBetween(Vec3 from, Vec3 to);

/// Scales, then rotates, then moves.
Mat4 ComposeTransform(Vec3 position, const Quat& rotation, Vec3 scale);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds and
/// never overshoots. `velocity` is the spring's state between the steps.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace corvane

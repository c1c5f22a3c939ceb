/*
 * Converts between Euler angles, quaternions and matrices, and steps a damped spring.
 * `RotationToEuler` undoes the Y * X * Z product of `EulerToRotation`, so the two must keep the
 * same order. Nothing is stored here: the spring's velocity belongs to the caller.
 */
#include "engine/core/math.h"

#include <cmath>

namespace corvane {
namespace {

float WrapDegrees(double radians) {
  constexpr double kNoise = 1e-3;
  const double degrees = glm::degrees(radians);
  // Without this, a tiny negative angle plus 360 could round up to 360 as a float.
  if (std::abs(degrees) < kNoise) return 0;
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quat EulerToRotation(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 RotationToEuler(const Quat& rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Never negative, so X stays within 90 degrees of level: a turn of 120 about X reads back as 60,
  // 180, 180.
  const double cosX = std::hypot(m[0][1], m[1][1]);
  const float x = WrapDegrees(std::atan2(-m[2][1], cosX));
  // Looking straight up or down, Y and Z turn about the same axis: Y takes all of it.
  if (cosX < 1e-5) return {x, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < 1e-12f) return kNoRotation;
  const float w = lengths + glm::dot(from, to);
  // Adding the lengths to the dot product halves the angle: +X to +Y gives w = 1 and cross (0, 0,
  // 1), which normalizes to 90 degrees about Z.
  if (w > 1e-6f * lengths) return glm::normalize(Quat(w, glm::cross(from, to)));
  // Opposite directions leave no usable cross product, so this is a half turn about an axis square
  // to `from`. The choice avoids crossing `from` with an axis parallel to it.
  const Vec3 across = glm::cross(from, std::abs(from.x) < std::abs(from.y) ? kRight : kUp);
  return Quat(0, glm::normalize(across));
}

Mat4 ComposeTransform(Vec3 position, const Quat& rotation, Vec3 scale) {
  const Mat3 r = glm::mat3_cast(rotation);
  return {Vec4(r[0] * scale.x, 0), Vec4(r[1] * scale.y, 0), Vec4(r[2] * scale.z, 0),
          Vec4(position, 1)};
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  // `smoothTime` must be above 0. The step solves the spring's equation exactly: from 0 to 1 at
  // rest, with a time of 1 and a step of 0.5, it lands on about 0.264.
  const float omega = 2 / smoothTime;
  const float decay = std::exp(-omega * deltaTime);
  const Vec3 offset = current - target;
  const Vec3 push = (velocity + omega * offset) * deltaTime;
  const Vec3 nextOffset = (offset + push) * decay;
  velocity = (velocity - omega * push) * decay;
  const Vec3 next = target + nextOffset;
  // Float steps get too coarse to close the last gap, so a step that moves nothing arrives.
  const bool stalled = next == current && deltaTime > 0 && glm::length(offset) < 1e-3f;
  // A negative dot product means that the step crossed the target, so it ends there at rest.
  if (glm::dot(offset, nextOffset) >= 0 && !stalled) return next;
  velocity = Vec3(0);
  return target;
}

}  // namespace corvane

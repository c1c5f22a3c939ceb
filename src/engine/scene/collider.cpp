/*
 * Finds the nearest capsule that a ray hits. Enabled colliders keep themselves in a shared
 * `ActiveList`, which `RaycastColliders` walks. `Intersect` reduces each capsule to a sphere
 * around the point of its axis that is nearest to the ray's line. The ray's direction has to have
 * length 1.
 */
#include "engine/scene/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/active_list.h"
#include "engine/core/services.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

using Colliders = ActiveList<CapsuleCollider>;

/// The point of the segment from `a` to `b` that is nearest to the ray's line.
Vec3 NearestOnSegment(Vec3 a, Vec3 b, const Ray& ray) {
  // Removes the part along the ray, which leaves the sideways distance to minimise. For a ray from
  // the origin along z, with a = (2, -1, 5) and b = (2, 3, 5), the share is 4 / 16 = 0.25 and the
  // point (2, 0, 5).
  const auto across = [&](Vec3 v) { return v - ray.direction * glm::dot(v, ray.direction); };
  const Vec3 axis = across(b - a);
  const float length2 = glm::dot(axis, axis);
  // The segment runs along the ray, so every point is equally near; the end that the ray meets
  // first is taken.
  if (length2 < 1e-12f) return glm::dot(b - a, ray.direction) > 0 ? a : b;
  return glm::mix(a, b, std::clamp(glm::dot(across(ray.origin - a), axis) / length2, 0.f, 1.f));
}

}  // namespace

std::optional<float> CapsuleCollider::Intersect(const Ray& ray) const {
  const Mat4& world = Object().WorldMatrix();
  const float reach = radius * std::max(glm::length(world[0]), glm::length(world[2]));
  const Vec3 half = kUp * std::max(height / 2 - radius, 0.f);
  const Vec3 toCentre =
      NearestOnSegment(world * Vec4(center - half, 1), world * Vec4(center + half, 1), ray) -
      ray.origin;
  const float along = glm::dot(toCentre, ray.direction);
  // Half the chord, squared. With `toCentre` (3, 0, 10), a ray along z and a reach of 5 it is 25 -
  // 9 = 16, so the hit is at 10 - 4 = 6.
  const float depth2 = reach * reach - (glm::dot(toCentre, toCentre) - along * along);
  // The last test also rejects a ray that starts inside the sphere.
  if (reach <= 0 || depth2 < 0 || along < std::sqrt(depth2)) return std::nullopt;
  return along - std::sqrt(depth2);
}

void CapsuleCollider::Describe(Fields& fields) {
  fields.Add("center", center);
  fields.Add("radius", radius);
  fields.Add("height", height);
}

void CapsuleCollider::OnEnable() { Service<Colliders>().Add(this); }

void CapsuleCollider::OnDisable() { Service<Colliders>().Remove(this); }

CapsuleCollider* RaycastColliders(const Ray& ray, uint32_t layerMask) {
  CapsuleCollider* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  Service<Colliders>().ForEach([&](CapsuleCollider& collider) {
    if (!(layerMask >> collider.Object().layer & 1)) return;
    const std::optional<float> distance = collider.Intersect(ray);
    // On a tie the collider met first stays.
    if (!distance || *distance >= nearestDistance) return;
    nearest = &collider;
    nearestDistance = *distance;
  });
  return nearest;
}

}  // namespace corvane

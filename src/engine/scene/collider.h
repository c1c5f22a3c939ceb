#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace corvane {

/// An upright capsule in the object's space that rays can hit; a sphere when `height` is at most
/// twice the radius.
class CapsuleCollider : public Component {
 public:
  Vec3 center{0};
  float radius = 0.5f;
  float height = 0;  ///< From tip to tip.

  /// How far along the ray it is first hit. An object at scale zero is never hit.
  std::optional<float> Intersect(const Ray& ray) const;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
};

/// The capsule of a figure that can be steered. It is only described here: nothing steers one.
class CharacterController : public CapsuleCollider {
 public:
  float stepOffset = 0.3f;
};

/// Marks a capsule that path finding has to avoid. It is only described here: nothing finds paths.
class NavigationObstacle : public Component {
 public:
  float radius = 0.5f;
  bool carving = false;
  bool carveOnlyStationary = true;
};

/// The nearest enabled collider that the ray hits, or null.
CapsuleCollider* RaycastColliders(const Ray& ray, uint32_t layerMask = kAllLayers);

}  // namespace corvane

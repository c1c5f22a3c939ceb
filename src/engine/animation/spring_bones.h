#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace corvane {

/// A capsule, in its object's space, that spring bones stay outside of.
class ClothCollider : public Component {
 public:
  Vec3 from{0};
  Vec3 to{0};
  float radius = 0.1f;

  void Describe(Fields& fields) override;
};

/// Lets chains of joints lag and swing behind what they hang from: hair, skirts. Each joint turns
/// towards its first child. Lengths are those of the figure at scale one, so it moves alike at
/// every scale.
class SpringBones : public Component {
 public:
  float stiffness = 0.3f;  ///< 0 to 1.
  float damping = 0.15f;   ///< 0 to 1.
  float gravity = 0.2f;    ///< A share of the real one.
  float radius = 0.02f;
  float maxAngle = 40;  ///< Degrees off the modelled direction.

  void SetColliders(std::vector<Ref<ClothCollider>> colliders) {
    colliders_ = std::move(colliders);
  }

  /// Puts the chains at rest, so that a figure that has just been placed does not swing.
  void Reset() { settled_ = false; }

  void Advance(float seconds);

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// A joint's own position and where its tip would be without swinging.
  struct Anchor {
    Vec3 head{0};
    Vec3 restTip{0};
  };
  struct Joint {
    Ref<SceneObject> object;
    Quat restRotation;
    Vec3 toTip;     // In the joint's space.
    Vec3 restDown;  // The same; gravity in this direction is already modelled in.
    Anchor anchor = {};
    Vec3 tip{0};
    Vec3 velocity{0};
  };
  struct Capsule {
    Vec3 from, to;
    float radius;
  };

  void PlaceCapsules(float scale);
  void Swing(Joint& joint, float scale, float seconds) const;
  void Integrate(Joint& joint, const Anchor& anchor, Vec3 weight, float step) const;
  Vec3 Constrain(Vec3 tip, const Anchor& anchor) const;

  std::vector<Ref<SceneObject>> roots_;
  std::vector<Joint> joints_;  // Parents before children.
  std::vector<Ref<ClothCollider>> colliders_;
  std::vector<Capsule> capsules_;
  bool settled_ = false;
};

}  // namespace corvane

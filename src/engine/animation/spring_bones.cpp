/*
 * Treats the tip of each joint as a damped spring pulled towards its rest position, and turns the
 * joint to point at it. `Advance` places the collider capsules once, then swings the joints in
 * chain order, as each starts from its parent's new rotation. Positions are in world axes divided
 * by the figure's scale. Anchor, tip and velocity carry over between frames until `Reset` has the
 * next step start from rest.
 */
#include "engine/animation/spring_bones.h"

#include <algorithm>
#include <cmath>

#include "engine/core/active_list.h"
#include "engine/core/services.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

constexpr float kLongestStep = 1.f / 120;
constexpr float kTeleportDistance = 0.5f;
constexpr float kGravity = 9.81f;

Vec3 NearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
  const Vec3 axis = to - from;
  // The small term avoids 0 / 0 when both ends coincide, so such a collider acts as a sphere.
  return from + axis * std::clamp(glm::dot(point - from, axis) / (glm::dot(axis, axis) + 1e-12f),
                                  0.f, 1.f);
}

Vec3 DirectionOr(Vec3 v, Vec3 fallback) {
  const float length = glm::length(v);
  return length > 1e-7f ? v / length : fallback;
}

}  // namespace

void ClothCollider::Describe(Fields& fields) {
  fields.Add("from", from);
  fields.Add("to", to);
  fields.Add("radius", radius);
}

void SpringBones::Describe(Fields& fields) {
  fields.Add("roots", roots_);
  fields.Add("stiffness", stiffness);
  fields.Add("damping", damping);
  fields.Add("gravity", gravity);
  fields.Add("radius", radius);
  fields.Add("maxAngle", maxAngle);
}

void SpringBones::OnWake() {
  const Vec3 down = Object().WorldRotation() * -kUp;
  for (const Ref<SceneObject>& root : roots_) {
    // Follows first children only. The last object of a chain gets no entry and serves as a tip: A
    // > B > C yields joints A and B.
    for (SceneObject* joint = root.Get(); joint && !joint->Children().empty();
         joint = joint->Children()[0]) {
      joints_.push_back({joint, joint->LocalRotation(), joint->Children()[0]->LocalPosition(),
                         glm::conjugate(joint->WorldRotation()) * down});
    }
  }
}

void SpringBones::OnEnable() {
  Service<ActiveList<SpringBones>>().Add(this);
  // The anchors date from before the pause, and the figure may have moved since.
  Reset();
}

void SpringBones::OnDisable() { Service<ActiveList<SpringBones>>().Remove(this); }

void SpringBones::Advance(float seconds) {
  if (joints_.empty() || !joints_[0].object || seconds <= 0) return;
  // The first joint's y axis gives the scale for the whole set.
  const float scale = glm::length(Vec3(joints_[0].object->WorldMatrix()[1]));
  // Written as a negation so that NaN is caught too. A figure shrunk to nothing would otherwise
  // divide by zero below.
  if (!(scale > 1e-4f)) return Reset();
  // A jump this long within one step counts as a placement, not as motion that should fling the
  // chains.
  if (glm::distance(joints_[0].object->WorldPosition() / scale, joints_[0].anchor.head) >
      kTeleportDistance)
    Reset();
  PlaceCapsules(scale);
  for (Joint& joint : joints_) {
    if (joint.object) Swing(joint, scale, seconds);
  }
  // Only set after the loop, since `Swing` reads it for each joint.
  settled_ = true;
}

void SpringBones::PlaceCapsules(float scale) {
  capsules_.clear();
  for (const Ref<ClothCollider>& collider : colliders_) {
    if (!collider) continue;
    const Mat4& world = collider->Object().WorldMatrix();
    // Adding the bones' own radius here lets `Constrain` treat a tip as a mere point.
    capsules_.push_back({Vec3(world * Vec4(collider->from, 1)) / scale,
                         Vec3(world * Vec4(collider->to, 1)) / scale, collider->radius + radius});
  }
}

void SpringBones::Swing(Joint& joint, float scale, float seconds) const {
  SceneObject& object = *joint.object;
  // The rest rotation goes in first, so that the world matrix below shows the joint without its
  // swing from the last frame.
  object.SetLocalRotation(joint.restRotation);
  const Mat3 axes = Mat3(object.WorldMatrix()) / scale;
  const Vec3 head = object.WorldPosition() / scale;
  const Anchor anchor{head, head + axes * joint.toTip};
  // With the old anchor equal to the new one, the first step has no travel to react to.
  if (!settled_) {
    joint.anchor = anchor;
    joint.tip = Constrain(anchor.restTip, anchor);
    joint.velocity = Vec3(0);
  }

  // Short steps along the anchor's path make the result independent of the frame rate.
  const Anchor start = joint.anchor;
  // Only the difference from the modelled down direction pulls, so a joint that hangs as modelled
  // does not sag further.
  const Vec3 weight = (-kUp - axes * joint.restDown) * (gravity * kGravity);
  // A frame of 1/50 s gives 2.4, so 3 steps of 1/150 s. The small subtraction keeps rounding from
  // turning an exact 2 into 3.
  const float steps = std::ceil(seconds / kLongestStep - 1e-3f);
  for (float i = 1; i <= steps; ++i) {
    Integrate(joint,
              {glm::mix(start.head, anchor.head, i / steps),
               glm::mix(start.restTip, anchor.restTip, i / steps)},
              weight, seconds / steps);
  }
  // With the scale divided out, the transpose is the inverse, and it brings the tip into the
  // joint's rest space.
  const Vec3 localTip = glm::transpose(axes) * (joint.tip - head);
  object.SetLocalRotation(joint.restRotation * RotationBetween(joint.toTip, localTip));
}

void SpringBones::Integrate(Joint& joint, const Anchor& anchor, Vec3 weight, float step) const {
  const float frequency = glm::mix(4.f, 30.f, std::clamp(stiffness, 0.f, 1.f));
  // The mixed factor is the damping ratio: below 1 the tip overshoots and swings back, above 1 it
  // creeps to rest. The default damping of 0.15 gives about 0.31.
  const float friction = 2 * frequency * glm::mix(0.15f, 1.2f, std::clamp(damping, 0.f, 1.f));
  // Friction acts mostly against the figure, and a little against the air, which makes hair trail.
  const Vec3 carried = (anchor.restTip - joint.anchor.restTip) * (0.8f / step);
  const Vec3 push =
      (anchor.restTip - joint.tip) * (frequency * frequency) + weight + carried * friction;
  // Dividing by the friction term, rather than subtracting friction, keeps strong friction from
  // reversing the motion.
  const Vec3 velocity = (joint.velocity + push * step) / (1 + friction * step);
  const Vec3 tip = Constrain(joint.tip + velocity * step, anchor);
  // Taken from the distance really covered, so a tip stopped by a collider or the angle limit does
  // not keep its speed into it.
  joint.velocity = (tip - joint.tip) / step;
  joint.tip = tip;
  joint.anchor = anchor;
}

Vec3 SpringBones::Constrain(Vec3 tip, const Anchor& anchor) const {
  const float length = glm::distance(anchor.head, anchor.restTip);
  const Vec3 rest = DirectionOr(anchor.restTip - anchor.head, -kUp);
  Vec3 direction = DirectionOr(tip - anchor.head, rest);
  const float along = glm::dot(direction, rest);
  if (const float limit = glm::radians(maxAngle); along < std::cos(limit)) {
    // Back onto the edge of the cone: at 40 degrees, 0.77 of the rest direction plus 0.64 of the
    // sideways one.
    direction =
        rest * std::cos(limit) + DirectionOr(direction - rest * along, Vec3(0)) * std::sin(limit);
  }
  // The colliders come last: a knee may push a skirt beyond its angle.
  tip = anchor.head + direction * length;
  for (const Capsule& capsule : capsules_) {
    const Vec3 nearest = NearestOnSegment(capsule.from, capsule.to, tip);
    const Vec3 away = tip - nearest;
    if (glm::dot(away, away) >= capsule.radius * capsule.radius) continue;
    const Vec3 outside = nearest + DirectionOr(away, rest) * capsule.radius;
    // Pushing out changes the distance to the head, so the tip is brought back to the bone's
    // length. The next capsule starts from this result.
    tip = anchor.head + DirectionOr(outside - anchor.head, rest) * length;
  }
  return tip;
}

}  // namespace corvane

#include <cmath>

#include "engine/scene/scene_object.h"

namespace corvane {

void SceneObject::SetLocalPosition(Vec3 position) {
  SetLocalTransform(position, rotation_, scale_);
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  SetLocalTransform(position_, glm::normalize(rotation), scale_);
}

void SceneObject::SetLocalScale(Vec3 scale) { SetLocalTransform(position_, rotation_, scale); }

void SceneObject::SetLocalTransform(Vec3 position, const Quat& rotation, Vec3 scale) {
  if (position == position_ && rotation == rotation_ && scale == scale_) return;
  position_ = position;
  rotation_ = rotation;
  scale_ = scale;
  InvalidateWorld();
}

// Everything below a stale object is stale too, so the walk stops at the first one.
void SceneObject::InvalidateWorld() {
  if (worldStale_) return;
  worldStale_ = true;
  for (SceneObject* child : children_) child->InvalidateWorld();
}

const Mat4& SceneObject::WorldMatrix() const {
  if (worldStale_) {
    world_ = ComposeTransform(position_, rotation_, scale_);
    if (parent_) world_ = parent_->WorldMatrix() * world_;
    worldStale_ = false;
    ++worldVersion_;
  }
  return world_;
}

Quat SceneObject::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * rotation_ : rotation_;
}

void SceneObject::SetWorldPosition(Vec3 position) {
  if (!parent_) return SetLocalPosition(position);
  const Mat3 axes(parent_->WorldMatrix());
  if (std::abs(glm::determinant(axes)) < 1e-20f) return;
  SetLocalPosition(glm::inverse(axes) * (position - parent_->WorldPosition()));
}

void SceneObject::SetWorldRotation(const Quat& rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->WorldRotation()) * rotation : rotation);
}

void SceneObject::RotateAround(Vec3 centre, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetWorldPosition(centre + turn * (WorldPosition() - centre));
  SetWorldRotation(turn * WorldRotation());
}

}  // namespace corvane

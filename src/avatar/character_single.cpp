/*
 * Sets up a display avatar from its record and then keeps it where the caller's handle asks.
 * Showing goes through the name, the collision shapes, the handle and the outfit, and the reveal
 * calls OnLoadFinished. Each update compares the handle with the record's Position, which takes
 * the place last applied.
 */
#include "avatar/character_single.h"

#include "avatar/character_ext.h"
#include "avatar/type_utils.h"
#include "engine/scene/collider.h"

namespace corvane {

SceneObject* CharacterSingle::GetCameraFollowTransform() const {
  return _characterExt ? _characterExt->cameraFollow.Get() : nullptr;
}

void CharacterSingle::OnShow(const UserData& userData) {
  CharacterBase::OnShow(userData);
  EntityData = RequireRecord<CharacterSingleData>();
  if (EntityData->ShowName) {
    _characterExt->nameCanvas->SetActive(true);
    _characterExt->userNameComponent->text = EntityData->UserName;
  }
  AddBodyShapes();
  // From here on the caller's handle can hide this avatar.
  if (EntityData->extension) EntityData->extension->characterSingle = this;
  Wear(_pinchEntityPresent, EntityData->Gender, EntityData->useBSModel, EntityData->countryCode,
       EntityData->WearingData);
}

void CharacterSingle::AddBodyShapes() {
  constexpr float kRadius = 0.2f;
  if (EntityData->CanControl) {
    auto& controller = Object().GetOrAdd<CharacterController>();
    // 0.875 is half of the height 1.75, which puts the lower end at the avatar's own origin.
    controller.center = {0, 0.875f, 0};
    controller.radius = kRadius;
    controller.height = 1.75f;
    controller.stepOffset = 0.25f;
  }
  if (EntityData->NeedCollider) {
    auto& collider = Object().Add<CapsuleCollider>();
    collider.center = {0, 1, 0};
    collider.radius = kRadius;
    collider.height = 1.74f;
  }
  if (!EntityData->IsMe) {
    auto& obstacle = Object().Add<NavigationObstacle>();
    obstacle.radius = kRadius;
    obstacle.carving = true;
    obstacle.carveOnlyStationary = false;
  }
}

void CharacterSingle::OnUpdate(float seconds, float unscaledSeconds) {
  CharacterBase::OnUpdate(seconds, unscaledSeconds);
  if (!EntityData || !EntityData->extension) return;
  // A handle that was never given a position asks for 0, 0, 0.
  const Vec3 wanted = EntityData->extension->characterPosition;
  if (TypeUtils::SamePlace(EntityData->Position, wanted)) return;
  Object().SetWorldPosition(wanted);
  EntityData->Position = Object().WorldPosition();
}

void CharacterSingle::OnDecLoadFinished() {
  if (OnLoadFinished) OnLoadFinished(*this);
}

}  // namespace corvane

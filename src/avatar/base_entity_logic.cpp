/*
 * Finds the animator once at init, then takes a new record on each show, even a null one.
 */
#include "avatar/base_entity_logic.h"

#include "engine/core/error.h"

namespace corvane {

void BaseEntityLogic::OnInit(const UserData&) { CachedAnimation = Object().Get<Animator>(); }

void BaseEntityLogic::OnShow(const UserData& userData) {
  m_EntityData = userData.As<EntityData>();
  if (!m_EntityData) return;
  // Zero and kNoRotation mean "not given": the object then keeps the position or rotation it has.
  if (m_EntityData->Position != Vec3(0)) Object().SetLocalPosition(m_EntityData->Position);
  if (m_EntityData->Rotation != kNoRotation) Object().SetLocalRotation(m_EntityData->Rotation);
  Object().SetLocalScale(Vec3(1));
}

void BaseEntityLogic::FailWithoutRecord(const std::type_info& type) const {
  Fail("'{}' was shown without a {}", AssetPath(), TypeName(type));
}

}  // namespace corvane

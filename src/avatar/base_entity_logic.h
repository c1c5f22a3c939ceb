#pragma once

#include <memory>

#include "avatar/entity_data.h"
#include "engine/animation/animator.h"
#include "framework/entity_logic.h"

namespace corvane {

/// The base of every entity of the module: it keeps the record, and places the object by it.
class BaseEntityLogic : public EntityLogic {
 public:
  /// Null when it was shown without one.
  const std::shared_ptr<corvane::EntityData>& Record() const { return m_EntityData; }

  void OnInit(const UserData& userData) override;
  void OnShow(const UserData& userData) override;

 protected:
  /// The record as a `T`. Throws when it is none.
  template <class T>
  std::shared_ptr<T> RequireRecord() const {
    auto record = std::dynamic_pointer_cast<T>(m_EntityData);
    if (!record) FailWithoutRecord(typeid(T));
    return record;
  }

  Ref<Animator> CachedAnimation;  ///< The object's own, if it has one.

 private:
  [[noreturn]] void FailWithoutRecord(const std::type_info& type) const;

  std::shared_ptr<corvane::EntityData> m_EntityData;
};

}  // namespace corvane

#pragma once

#include <string>

#include "engine/core/user_data.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// The behaviour of an entity: a component that the manager adds to a fresh instance of a template.
/// It is registered, then goes through wake, init and show, and at last hide.
///
/// The manager activates and destroys the object itself, so an override need not call these steps.
/// An exception that leaves one is reported, and the entity goes on.
class EntityLogic : public Component {
 public:
  /// Known from the wake step on.
  int Id() const { return id_; }
  const std::string& AssetPath() const { return assetPath_; }
  /// From the wake step until the hide step begins.
  bool IsShown() const { return shown_; }

  virtual void OnInit(const UserData& /*userData*/) {}
  virtual void OnShow(const UserData& /*userData*/) {}
  /// The object is destroyed next.
  virtual void OnHide(bool /*shuttingDown*/) {}
  /// Every frame while it is shown, active and enabled.
  virtual void OnUpdate(float /*seconds*/, float /*unscaledSeconds*/) {}

 private:
  friend class EntityManager;

  int id_ = 0;
  std::string assetPath_;
  bool shown_ = false;
};

/// A logic class as a value.
using EntityLogicType = EntityLogic& (*)(SceneObject&);

template <class Logic>
EntityLogicType EntityLogicOf() {
  return [](SceneObject& object) -> EntityLogic& { return object.GetOrAdd<Logic>(); };
}

}  // namespace corvane

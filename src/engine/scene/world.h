#pragma once

#include <memory>
#include <vector>

#include "engine/core/active_list.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// Owns every scene object and steps their components, a service.
class World {
 public:
  /// Starts the components that are waiting for it, and those that they enable. Every pass below
  /// begins with this.
  void RunStarts();
  void RunFixedSteps();
  void RunFrames();
  void RunLateFrames();

  /// Frees the objects destroyed since the last call.
  void FreeDestroyed();

  /// Destroys and frees every object, the newest root first.
  void Clear();

  size_t ObjectCount() const { return objects_.size(); }

 private:
  friend class Component;
  friend class SceneObject;

  SceneObject& Adopt(std::unique_ptr<SceneObject> object);
  void Free(SceneObject& object);
  void SetStepped(Component& component, bool stepped);
  void RunPass(ActiveList<Component>& members, void (Component::*step)());

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> destroyed_;
  std::vector<Ref<Component>> unstarted_;
  ActiveList<Component> fixed_;
  ActiveList<Component> frame_;
  ActiveList<Component> late_;
  double fixedTime_ = 0;
};

}  // namespace corvane

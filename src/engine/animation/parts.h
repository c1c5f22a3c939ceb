#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/spring_bones.h"
#include "engine/core/signal.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/component.h"

namespace corvane {

class PartWearer;

/// Skinned meshes, with their own copy of the joints that they use, for a `PartWearer` to put on.
class WearablePart : public Component {
 public:
  /// In the order of the tree, as it was when the component woke.
  std::span<const Ref<SkinnedMeshRenderer>> Renderers() const { return renderers_; }
  std::span<const Ref<SpringBones>> Cloths() const { return cloths_; }

  void SetMeshesVisible(bool visible);

  void OnWake() override;
  void OnDestroy() override;

 private:
  friend class PartWearer;

  /// An object that is away from its parent while the part is worn.
  struct Moved {
    Ref<SceneObject> object;
    Ref<SceneObject> home;
  };

  void MoveTo(SceneObject& object, SceneObject& parent);

  std::vector<Ref<SkinnedMeshRenderer>> renderers_;
  std::vector<Ref<SpringBones>> cloths_;
  std::vector<std::vector<SkinnedMeshRenderer::Bone>> ownBones_;  // By renderer, while worn.
  std::vector<Moved> moved_;
  Ref<PartWearer> wearer_;
};

/// Shares its object's skeleton, as it is when the component wakes, with the parts that it wears.
class PartWearer : public Component {
 public:
  /// Raised inside `Attach` and `Detach`.
  Signal<PartWearer&, WearablePart&> attached;
  Signal<PartWearer&> detached;

  /// Makes the part's object a child, and its meshes follow the joints of the same names. Joints
  /// that the skeleton lacks move below the joint of their parent's name.
  void Attach(WearablePart& part);

  /// Undoes that; nothing for a part that this one does not wear.
  void Detach(WearablePart& part);

  void OnWake() override;

 private:
  SceneObject* FindJoint(const std::string& name) const;
  void AdoptExtraJoints(WearablePart& part, SceneObject& object);

  std::map<std::string, Ref<SceneObject>> joints_;
  std::vector<Ref<ClothCollider>> colliders_;
};

}  // namespace corvane

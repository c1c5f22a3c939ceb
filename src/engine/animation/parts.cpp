/*
 * Lets a part share its wearer's skeleton. `Attach` points the part's bones at the joints of the
 * same names, moves its extra joints and its object into the wearer's tree, and gives its cloths
 * the wearer's colliders. The part records its former bones and parents in `ownBones_` and
 * `moved_`, from which `Detach` restores them.
 */
#include "engine/animation/parts.h"

#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

template <class T>
std::vector<Ref<T>> RefsInChildren(const SceneObject& root) {
  const std::vector<T*> found = root.GetAllInChildren<T>();
  return {found.begin(), found.end()};
}

}  // namespace

void WearablePart::OnWake() {
  renderers_ = RefsInChildren<SkinnedMeshRenderer>(Object());
  cloths_ = RefsInChildren<SpringBones>(Object());
}

void WearablePart::OnDestroy() {
  // Destroyed while worn: its joints must not stay behind in the skeleton.
  for (const Moved& moved : moved_) {
    // The part's own object is skipped, since it is what is being destroyed.
    if (moved.object && moved.object != &Object()) moved.object->Destroy();
  }
}

void WearablePart::SetMeshesVisible(bool visible) {
  for (const auto& renderer : renderers_) renderer->SetEnabled(visible);
}

void WearablePart::MoveTo(SceneObject& object, SceneObject& parent) {
  // The parent is noted before `SetParent` replaces it.
  moved_.push_back({object, object.Parent()});
  object.SetParent(&parent);
}

void PartWearer::OnWake() {
  for (SceneObject* child : Object().Children()) {
    // Of several joints with one name, `emplace` keeps the first. Joints of parts attached later
    // do not enter the map.
    child->ForEachInTree([this](SceneObject& joint) { joints_.emplace(joint.name, joint); });
  }
  colliders_ = RefsInChildren<ClothCollider>(Object());
}

SceneObject* PartWearer::FindJoint(const std::string& name) const {
  const auto found = joints_.find(name);
  return found == joints_.end() ? nullptr : found->second.Get();
}

void PartWearer::Attach(WearablePart& part) {
  // This also covers a part that this wearer already has on: its own bones are back before they
  // are saved again.
  if (part.wearer_) part.wearer_->Detach(part);
  part.wearer_ = this;
  for (const auto& renderer : part.renderers_) {
    part.ownBones_.push_back(renderer->bones);
    for (SkinnedMeshRenderer::Bone& bone : renderer->bones) {
      // A bone without a counterpart keeps its own object, which `AdoptExtraJoints` brings along.
      if (SceneObject* shared = bone.object ? FindJoint(bone.object->name) : nullptr)
        bone.object = shared;
    }
  }
  AdoptExtraJoints(part, part.Object());
  part.MoveTo(part.Object(), Object());
  for (const auto& cloth : part.cloths_) cloth->SetColliders(colliders_);
  attached(*this, part);
}

void PartWearer::AdoptExtraJoints(WearablePart& part, SceneObject& object) {
  SceneObject* const shared = FindJoint(object.name);
  // Iterates over a copy, because `MoveTo` changes the list of children.
  for (SceneObject* child : std::vector(object.Children().begin(), object.Children().end())) {
    // If both have "hips" and only the part has "skirt" below it, "skirt" moves under the shared
    // "hips". Its descendants go with it, so there is no descent into them.
    if (shared && !FindJoint(child->name)) {
      part.MoveTo(*child, *shared);
    } else {
      AdoptExtraJoints(part, *child);
    }
  }
}

void PartWearer::Detach(WearablePart& part) {
  if (part.wearer_ != this) return;
  part.wearer_ = nullptr;
  for (size_t i = 0; i < part.renderers_.size(); ++i)
    part.renderers_[i]->bones = std::move(part.ownBones_[i]);
  part.ownBones_.clear();
  // Emptying the list also keeps a later `OnDestroy` from destroying joints that have gone home.
  for (const auto& moved : std::exchange(part.moved_, {})) {
    if (moved.object) moved.object->SetParent(moved.home.Get());
  }
  for (const auto& cloth : part.cloths_) cloth->SetColliders({});
  detached(*this);
}

}  // namespace corvane

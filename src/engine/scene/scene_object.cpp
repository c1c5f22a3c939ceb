/*
 * Keeps the object tree, its activity flags and the components' knowledge of both in step. Moves
 * and destruction detach an object through Unlink, and RefreshActivity recomputes the flags before
 * components react. Destroy marks and detaches the object, then leaves it in the World's
 * destroyed_ list. Components may change the tree while they react, which is why the order of
 * steps matters throughout.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/services.h"
#include "engine/scene/world.h"

namespace corvane {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  // The World owns the object; its parent only links to it.
  SceneObject& object = Service<World>().Adopt(std::unique_ptr<SceneObject>(new SceneObject));
  object.name = std::move(name);
  object.SetParent(parent);
  return object;
}

void SceneObject::Destroy() {
  if (destroyed_) return;
  // Set before the refresh, so that MarkActivity sees the object as inactive and a repeated
  // Destroy from a component returns at once. The components react while the parent is still
  // linked.
  destroyed_ = true;
  RefreshActivity();
  Unlink();
  Service<World>().destroyed_.push_back(this);
}

bool SceneObject::IsDestroyed() const { return destroyed_ || (parent_ && parent_->IsDestroyed()); }

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void SceneObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActivity();
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_ || destroyed_) return;
  // The walk starts at the new parent itself, so making an object its own parent fails too. It
  // runs before anything changes, and a failure leaves the tree as it was.
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == this) Fail("'{}' cannot become its own descendant", Path());
  }
  Unlink();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  InvalidateWorld();
  RefreshActivity();
  ForEachInTree([](SceneObject& moved) { moved.Notify(&Component::OnParentChanged); });
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::Unlink() {
  // The link is cleared first, so components of the old parent that hear of the change find the
  // object already detached.
  SceneObject* const parent = std::exchange(parent_, nullptr);
  if (!parent) return;
  std::erase(parent->children_, this);
  parent->Notify(&Component::OnChildrenChanged);
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // With four siblings, 9 becomes 3 and -1 becomes 0. The list holds at least this object, so the
  // upper bound is never negative.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  // The index counts after the removal: moving A to 2 in A B C D gives B C A D.
  siblings.insert(siblings.begin() + index, this);
  ForEachInTree([](SceneObject& moved) { moved.Notify(&Component::OnParentChanged); });
  parent_->Notify(&Component::OnChildrenChanged);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  const auto found = std::ranges::find(children_, childName, &SceneObject::name);
  return found == children_.end() ? nullptr : *found;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
  for (SceneObject* child : children_) {
    if (child->name == descendantName) return child;
    // Depth first: a match deep below the first child wins over a second child of that name.
    if (SceneObject* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component, uint8_t passes) {
  component->object_ = this;
  component->passes_ = passes;
  // Refresh comes last, when the component is listed and knows its object.
  components_.emplace_back(std::move(component))->Refresh();
}

void SceneObject::FailMissing(const std::type_info& type) const {
  Fail("'{}' has no {}", Path(), TypeName(type));
}

// All flags of the subtree are right before any component hears of the change.
void SceneObject::RefreshActivity() {
  const bool before = activeInHierarchy_;
  MarkActivity();
  if (activeInHierarchy_ != before) RefreshComponents();
}

void SceneObject::MarkActivity() {
  const bool active = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
  // An unchanged flag ends the walk, because the children depend on nothing else above them. A
  // child that is switched off itself thus shields its whole subtree when the parent changes.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (SceneObject* child : children_) child->MarkActivity();
}

// The steps may add components and move or destroy children.
void SceneObject::RefreshComponents() {
  // An index survives growth of the list, and the size is read anew each round, so components
  // added on the way are reached as well.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  if (children_.empty()) return;
  // Iterates over a copy, since a step may change children_ itself.
  for (SceneObject* child : std::vector(children_)) child->RefreshComponents();
}

void SceneObject::Notify(void (Component::*step)()) {
  for (size_t i = 0; i < components_.size(); ++i) {
    // Components that have not woken are not told of changes.
    if (components_[i]->awake_) components_[i]->RunStep(step);
  }
}

}  // namespace corvane

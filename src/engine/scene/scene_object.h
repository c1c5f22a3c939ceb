#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace corvane {

/// A node of the scene tree: a transform with components and children. The world owns it; hold it
/// by `Ref`. A plain pointer stays good until the end of the frame.
class SceneObject final : public Tracked {
 public:
  /// A new, active object, the last child of `parent`, or a root.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  /// Deactivates the object and takes it out of its parent's children now; it and its descendants
  /// are freed at the end of the frame. A second call does nothing.
  void Destroy();
  /// Whether it or an ancestor has been destroyed in this frame.
  bool IsDestroyed() const;

  std::string name;
  int layer = 0;

  /// The names from the root down, joined by "/"; for messages.
  std::string Path() const;

  // Activity

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Tree

  SceneObject* Parent() const { return parent_; }
  /// Copy the span before a loop that adds, moves or destroys children.
  std::span<SceneObject* const> Children() const { return children_; }

  /// Keeps the local transform. Throws when `parent` is the object itself or below it.
  void SetParent(SceneObject* parent);
  int SiblingIndex() const;
  /// An index beyond the ends means the nearest end.
  void SetSiblingIndex(int index);

  /// The first direct child of that name.
  SceneObject* FindChild(std::string_view childName) const;
  /// The first of that name below this object, depth first.
  SceneObject* FindDescendant(std::string_view descendantName) const;

  /// Calls `visit(SceneObject&)` for this object and all below it, depth first.
  template <class Visit>
  void ForEachInTree(Visit&& visit) {
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
  }

  // Transform

  const Vec3& LocalPosition() const { return position_; }
  const Quat& LocalRotation() const { return rotation_; }
  const Vec3& LocalScale() const { return scale_; }
  Vec3 LocalEuler() const { return RotationToEuler(rotation_); }
  void SetLocalPosition(Vec3 position);
  /// Normalises; four zeros count as no rotation.
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(EulerToRotation(degrees)); }
  /// All three at once; `rotation` has length 1.
  void SetLocalTransform(Vec3 position, const Quat& rotation, Vec3 scale);

  /// From local to world space. It is singular at scale zero: do not invert it unchecked.
  const Mat4& WorldMatrix() const;
  Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
  Quat WorldRotation() const;
  /// Does nothing below a parent at scale zero, where no local position leads there.
  void SetWorldPosition(Vec3 position);
  void SetWorldRotation(const Quat& rotation);
  /// Turns position and orientation about a world axis through `centre`.
  void RotateAround(Vec3 centre, Vec3 axis, float degrees);

  /// Differs from its last value whenever the world matrix may have changed since.
  uint32_t WorldVersion() const {
    WorldMatrix();
    return worldVersion_;
  }

  // Components. Searches take the first match, accept interfaces as `T`, and include inactive
  // objects and the object itself.

  /// On an active object the component wakes before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::PassesOf<T>());
    return added;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// Throws an `Error` that names the object when there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    FailMissing(typeid(T));
  }

  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i)
      found = children_[i]->GetInChildren<T>();
    return found;
  }

  /// Appends every match to `found`, depth first.
  template <class T>
  void CollectInChildren(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const SceneObject* child : children_) child->CollectInChildren(found);
  }

  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    CollectInChildren(found);
    return found;
  }

  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

 private:
  friend class World;
  SceneObject() = default;

  void Attach(std::unique_ptr<Component> component, uint8_t passes);
  [[noreturn]] void FailMissing(const std::type_info& type) const;
  void Unlink();
  void RefreshActivity();
  void MarkActivity();
  void RefreshComponents();
  void Notify(void (Component::*step)());
  void InvalidateWorld();

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable Mat4 world_{1};
  mutable uint32_t worldVersion_ = 0;
  mutable bool worldStale_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  size_t slot_ = 0;  // Its place among the world's objects.
};

}  // namespace corvane

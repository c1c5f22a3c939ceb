#include "engine/scene/world.h"

#include "engine/core/services.h"
#include "engine/core/time.h"

namespace corvane {

void World::RunStarts() {
  while (!unstarted_.empty()) {
    for (const Ref<Component>& waiting : std::exchange(unstarted_, {})) {
      if (!waiting || !waiting->running_ || !(waiting->passes_ & Component::kStart)) continue;
      waiting->passes_ &= ~Component::kStart;
      waiting->RunStep(&Component::OnStart);
    }
  }
}

void World::RunFixedSteps() {
  constexpr double kStep = 1. / 50;
  for (const double now = Service<Time>().now + 1e-9; fixedTime_ + kStep <= now;
       fixedTime_ += kStep) {
    RunPass(fixed_, &Component::OnFixedStep);
  }
}

void World::RunFrames() { RunPass(frame_, &Component::OnFrame); }

void World::RunLateFrames() { RunPass(late_, &Component::OnLateFrame); }

void World::RunPass(ActiveList<Component>& members, void (Component::*step)()) {
  RunStarts();
  members.ForEach([step](Component& component) { component.RunStep(step); });
}

void World::SetStepped(Component& component, bool stepped) {
  const auto update = [&](ActiveList<Component>& members, Component::Pass pass) {
    if (!(component.passes_ & pass)) return;
    stepped ? members.Add(&component) : members.Remove(&component);
  };
  update(fixed_, Component::kFixed);
  update(frame_, Component::kFrame);
  update(late_, Component::kLate);
  if (stepped && (component.passes_ & Component::kStart)) unstarted_.emplace_back(&component);
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
  object->slot_ = objects_.size();
  return *objects_.emplace_back(std::move(object));
}

void World::FreeDestroyed() {
  // Every last step runs before anything is freed, so each still finds its neighbours. One that
  // destroys a descendant takes it out of this tree and appends it to the list.
  std::vector<SceneObject*> tree;
  for (size_t i = 0; i < destroyed_.size(); ++i) {
    tree.clear();
    destroyed_[i]->ForEachInTree([&](SceneObject& object) { tree.push_back(&object); });
    for (SceneObject* object : tree) {
      for (size_t c = 0; c < object->components_.size(); ++c) {
        Component& component = *object->components_[c];
        if (object->IsDestroyed() && std::exchange(component.awake_, false))
          component.RunStep(&Component::OnDestroy);
      }
    }
  }
  for (SceneObject* root : std::exchange(destroyed_, {})) Free(*root);
}

void World::Free(SceneObject& object) {
  for (SceneObject* child : std::exchange(object.children_, {})) Free(*child);
  object.components_.clear();
  const size_t slot = object.slot_;
  objects_.back()->slot_ = slot;
  std::swap(objects_[slot], objects_.back());
  objects_.pop_back();
}

void World::Clear() {
  while (!objects_.empty()) {
    for (size_t i = objects_.size(); i-- > 0;) {
      if (!objects_[i]->parent_) objects_[i]->Destroy();
    }
    FreeDestroyed();
  }
}

}  // namespace corvane

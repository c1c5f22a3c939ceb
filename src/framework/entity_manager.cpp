/*
 * Turns template loads into running entities and ends them again. Show only starts a load; when
 * the instance arrives, the built callback puts it under its group, gives it its logic and runs
 * the show steps. The shown_ flag decides whether an entity counts: it is set before the first
 * step and cleared before the hide step, and lookups see only entities that have it.
 */
#include "framework/entity_manager.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace corvane {

EntityManager::EntityManager(const EventBus& events, std::vector<std::string> groupNames)
    : events_(events), groupNames_(std::move(groupNames)) {}

void EntityManager::OnWake() {
  groups_ = SceneObject::Create("Entities", &Object());
  for (const std::string& name : groupNames_) SceneObject::Create(name, groups_.Get());
}

void EntityManager::OnFrame() { entities_.Update(); }

void EntityManager::Show(int id, EntityLogicType logic, const std::string& assetPath,
                         const std::string& groupName, UserData userData) {
  if (Find(id) || IsLoading(id)) Fail("cannot show '{}': entity {} exists already", assetPath, id);
  // Runs once the template is there, when the arguments of Show are gone, so it captures copies.
  // The group is looked up before the logic is added, so an unknown name leaves no entity
  // registered.
  const auto built = [=, this](SceneObject& object) {
    SceneObject* group = groups_->FindChild(groupName);
    if (!group) Fail("there is no entity group '{}'", groupName);
    object.SetParent(group);
    EntityLogic& entity = logic(object);
    entity.id_ = id;
    entity.assetPath_ = assetPath;
    RunShowSteps(entity, userData);
  };
  const auto failed = [=, this](const std::string& message) {
    LogError("Entity {} was not shown: {}", id, message);
    events_.Fire(EntityShowFailed{id, assetPath, message, userData});
  };
  const auto dependencyLoaded = [=, this](const std::string& path, int loaded, int total) {
    events_.Fire(EntityDependencyLoaded{id, path, loaded, total, userData});
  };
  loads_.Begin(id, assetPath, {built, failed, dependencyLoaded});
}

void EntityManager::RunShowSteps(EntityLogic& entity, const UserData& userData) {
  entity.shown_ = true;
  entities_.Add(entity);
  entity.Object().SetActive(true);
  // The flag is tested before each step: an entity that hides itself in OnInit gets no OnShow, yet
  // EntityShown still fires.
  for (const auto step : {&EntityLogic::OnInit, &EntityLogic::OnShow}) {
    if (entity.shown_) RunGuarded(entity.assetPath_, [&] { (entity.*step)(userData); });
  }
  events_.Fire(EntityShown{entity, userData});
}

void EntityManager::Hide(int id) {
  loads_.Cancel(id);
  if (EntityLogic* entity = Find(id)) Hide(*entity);
}

void EntityManager::HideAll(bool shuttingDown) {
  // Works on a copy of the list, as a hide step may hide further entities; those are then skipped.
  for (EntityLogic* entity : ShownEntities()) RunHideStep(*entity, shuttingDown);
  loads_.CancelAll();
}

void EntityManager::RunHideStep(EntityLogic& entity, bool shuttingDown) {
  // Clearing the flag first lets OnHide call Hide on its own entity without running these steps
  // twice.
  if (!std::exchange(entity.shown_, false)) return;
  RunGuarded(entity.assetPath_, [&] { entity.OnHide(shuttingDown); });
  entity.StopAllRoutines();
  entity.Object().Destroy();
}

EntityLogic* EntityManager::Find(int id) const {
  return entities_.Find([&](const EntityLogic& entity) { return entity.id_ == id; });
}

std::vector<EntityLogic*> EntityManager::ShownEntities() const {
  return entities_.FindAll([](const EntityLogic&) { return true; });
}

}  // namespace corvane

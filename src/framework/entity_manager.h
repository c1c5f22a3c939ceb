#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/user_data.h"
#include "engine/scene/component.h"
#include "framework/entity_logic.h"
#include "framework/event_bus.h"
#include "framework/instance_list.h"
#include "framework/template_loads.h"

namespace corvane {

/// Follows the show step, also when the entity has hidden itself in it, and comes before the next
/// entity's steps.
struct EntityShown {
  EntityLogic& entity;
  UserData userData;
};

/// The failure has been logged as an error.
struct EntityShowFailed {
  int entityId = 0;
  std::string assetPath;
  std::string errorMessage;
  UserData userData;
};

/// One for each asset that the template names, before it is shown or fails.
struct EntityDependencyLoaded {
  int entityId = 0;
  std::string dependencyPath;
  int loadedCount = 0;
  int totalCount = 0;
  UserData userData;
};

/// Shows entities from their templates, each under its group's object, and outside every scene.
class EntityManager : public Component {
 public:
  EntityManager(const EventBus& events, std::vector<std::string> groupNames);

  /// `EntityShown` or `EntityShowFailed` follows after this call has returned, unless the entity is
  /// hidden first. Throws when `id` is shown or loading.
  void Show(int id, EntityLogicType logic, const std::string& assetPath,
            const std::string& groupName, UserData userData = {});

  /// Runs the hide step now and frees the entity at the end of the frame, or cancels its load.
  /// Hiding an entity that is gone does nothing.
  void Hide(int id);
  void Hide(EntityLogic& entity) { RunHideStep(entity, false); }
  /// Hides every shown entity, the oldest first, and then cancels every load.
  void HideAll(bool shuttingDown = false);

  /// Null unless the entity is shown.
  EntityLogic* Find(int id) const;
  bool IsLoading(int id) const { return loads_.Has(id); }
  /// The oldest first.
  std::vector<EntityLogic*> ShownEntities() const;

  void OnWake() override;
  void OnFrame() override;

 private:
  void RunShowSteps(EntityLogic& entity, const UserData& userData);
  static void RunHideStep(EntityLogic& entity, bool shuttingDown);

  const EventBus& events_;
  std::vector<std::string> groupNames_;
  Ref<SceneObject> groups_;
  InstanceList<EntityLogic, &EntityLogic::IsShown> entities_;
  TemplateLoads loads_;
};

}  // namespace corvane

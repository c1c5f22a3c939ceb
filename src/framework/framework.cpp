/*
 * Assembles the framework object from its components and takes it down in order. The event bus is
 * added early because the components that raise events are given a reference to it. At shutdown
 * the procedure ends first, then the forms and the entities.
 */
#include "framework/framework.h"

#include "engine/scene/scene_object.h"
#include "framework/data_tables.h"
#include "framework/downloader.h"
#include "framework/entity_manager.h"
#include "framework/event_bus.h"
#include "framework/file_systems.h"
#include "framework/form_manager.h"
#include "framework/framework_base.h"
#include "framework/localizer.h"
#include "framework/object_pools.h"
#include "framework/procedure_machine.h"
#include "framework/resource_manager.h"
#include "framework/scene_manager.h"
#include "framework/sound_manager.h"
#include "framework/web_requests.h"

namespace corvane {

SceneObject& CreateFramework(const FrameworkSettings& settings) {
  SceneObject& object = SceneObject::Create("Framework");
  const FrameworkBase& base = object.Add<FrameworkBase>(settings);
  const EventBus& events = object.Add<EventBus>();

  object.Add<SettingStore>(settings.dataFolder / "Settings.db");
  object.Add<FileSystems>();
  object.Add<ObjectPools>();
  object.Add<WebRequests>(events);
  object.Add<ResourceManager>(events, object.Add<Downloader>(events), settings);
  object.Add<DataTables>(events);
  object.Add<Localizer>(events);
  object.Add<SoundManager>(settings.soundGroups);
  object.Add<SceneManager>(events);
  object.Add<ProcedureMachine>();
  // FormManager keeps a reference to its settings, so it gets the copy that lives in the base
  // component and not the caller's argument, which may be gone before the forms are.
  object.Add<FormManager>(events, base.Settings());
  object.Add<EntityManager>(events, settings.entityGroups);

  object.Add<ConfigStore>();
  object.Add<DataNodeTree>();
  object.Add<DebuggerWindow>();
  object.Add<FsmRegistry>();
  object.Add<NetworkChannels>();
  return object;
}

void SaveStoredValues(SceneObject& framework) {
  auto& base = framework.Require<FrameworkBase>();
  // First, so that a value on its way out of the plain store is never in neither.
  base.Secrets().Save();
  base.Preferences().Save();
  framework.Require<SettingStore>().Save();
}

void ShutDownFramework(SceneObject& framework) {
  framework.Require<ProcedureMachine>().ShutDown();
  framework.Require<FormManager>().CloseAll(true);
  framework.Require<EntityManager>().HideAll(true);
  // Comes last, so that values set while the procedure, forms and entities were ending are stored
  // too.
  SaveStoredValues(framework);
}

}  // namespace corvane

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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
#include "shell/core/component_slot.h"

/// How every part of the module reaches the framework's components. The module's own are declared
/// beside their classes: `BuiltinData`, `TextureSet`, `NativeHandle`, `DynamicResMgr` and `Assert`.
/// Each throws before the start and after the end of the run.
namespace corvane::GameEntry {

/// Fetches the components of the `framework` object, creates the main-thread queue and adds
/// `BuiltinDataComponent`. It comes before the registration of every other floor.
void RegisterCoreComponents(SceneObject& framework);

inline FrameworkBase& Base() { return Fetched<FrameworkBase>(); }
inline ConfigStore& Config() { return Fetched<ConfigStore>(); }
inline DataNodeTree& DataNode() { return Fetched<DataNodeTree>(); }
inline DataTables& DataTable() { return Fetched<DataTables>(); }
inline DebuggerWindow& Debugger() { return Fetched<DebuggerWindow>(); }
inline Downloader& Download() { return Fetched<Downloader>(); }
inline EntityManager& Entity() { return Fetched<EntityManager>(); }
inline EventBus& Event() { return Fetched<EventBus>(); }
inline FileSystems& FileSystem() { return Fetched<FileSystems>(); }
inline FsmRegistry& Fsm() { return Fetched<FsmRegistry>(); }
inline Localizer& Localization() { return Fetched<Localizer>(); }
inline NetworkChannels& Network() { return Fetched<NetworkChannels>(); }
inline ObjectPools& ObjectPool() { return Fetched<ObjectPools>(); }
inline ProcedureMachine& Procedure() { return Fetched<ProcedureMachine>(); }
inline ResourceManager& Resource() { return Fetched<ResourceManager>(); }
inline SceneManager& Scene() { return Fetched<SceneManager>(); }
inline SettingStore& Setting() { return Fetched<SettingStore>(); }
inline SoundManager& Sound() { return Fetched<SoundManager>(); }
inline FormManager& UI() { return Fetched<FormManager>(); }
inline WebRequests& WebRequest() { return Fetched<WebRequests>(); }

/// The folder that holds all that the module stores; empty before the start. Never throws.
const std::filesystem::path& PersistentDataPath();

/// The dictionary's text for `key`.
inline std::string Localized(std::string_view key) { return Localization().GetString(key); }

}  // namespace corvane::GameEntry

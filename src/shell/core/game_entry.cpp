#include "shell/core/game_entry.h"

#include "shell/core/builtin_data_component.h"
#include "shell/core/loom.h"

namespace corvane::GameEntry {
namespace {

// Apart from the framework's copy, so that the log can be written to the very end.
struct DataFolder {
  std::filesystem::path path;
};

template <class... T>
void FetchAll(SceneObject& framework) {
  ((Service<ComponentSlot<T>>().component = framework.Require<T>()), ...);
}

}  // namespace

void RegisterCoreComponents(SceneObject& framework) {
  FetchAll<FrameworkBase, ConfigStore, DataNodeTree, DataTables, DebuggerWindow, Downloader,
           EntityManager, EventBus, FileSystems, FsmRegistry, Localizer, NetworkChannels,
           ObjectPools, ProcedureMachine, ResourceManager, SceneManager, SettingStore, SoundManager,
           FormManager, WebRequests>(framework);
  Service<DataFolder>().path = Base().DataFolder();
  Loom::Initialize();
  AddCustom<BuiltinDataComponent>(framework);
}

const std::filesystem::path& PersistentDataPath() { return Service<DataFolder>().path; }

}  // namespace corvane::GameEntry

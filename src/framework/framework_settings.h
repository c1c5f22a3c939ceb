#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corvane {

class FormGroupDisplay;
class SceneObject;

/// Where the assets under "UpdateOnLoad" and "UpdateOnUse" come from. All others ship in the
/// content folder.
enum class ResourceMode {
  Editor,                 ///< The content folder, as it is.
  Package,                ///< The content folder, as far as its version list names them.
  Updatable,              ///< The read-write folder, brought up to date at start-up.
  UpdatableWhilePlaying,  ///< The read-write folder; what it lacks is fetched on use.
};

struct FormGroupSettings {
  std::string name;
  int depth = 0;  ///< A deeper group is drawn over a shallower one.
};

struct SoundGroupSettings {
  std::string name;
  int voices = 4;    ///< How many of its sounds can play at once.
  float volume = 1;  ///< 0 to 1.
};

struct FrameworkSettings {
  ResourceMode resourceMode = ResourceMode::Editor;
  std::filesystem::path contentFolder;  ///< Holds "Assets"; only read.
  std::filesystem::path dataFolder;     ///< Holds all that is stored.
  std::string protectedStoreKey;        ///< See `ProtectedStore`.

  std::string sdkVersion = "1.0.0";
  std::string gameVersion = "1.0.0";
  int internalGameVersion = 1;

  std::vector<FormGroupSettings> formGroups;
  /// Adds the display component to a group's object. Without it the groups are not sorted.
  std::function<FormGroupDisplay&(SceneObject&)> addFormGroupDisplay;
  std::vector<std::string> entityGroups;
  std::vector<SoundGroupSettings> soundGroups;
};

}  // namespace corvane

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/user_data.h"
#include "engine/scene/component.h"
#include "framework/event_bus.h"
#include "framework/template_loads.h"

namespace corvane {

/// One for each asset that the scene names, before it is loaded or fails.
struct SceneDependencyLoaded {
  std::string assetPath;
  std::string dependencyPath;
  int loadedCount = 0;
  int totalCount = 0;
  UserData userData;
};

struct SceneLoadProgressed {
  std::string assetPath;
  float progress = 0;  ///< Of the scene itself, once its dependencies are in: 0 to 1.
  UserData userData;
};

/// The scene's components have started.
struct SceneLoaded {
  std::string assetPath;
  UserData userData;
};

struct SceneLoadFailed {
  std::string assetPath;
  std::string errorMessage;
  UserData userData;
};

/// The scene's objects have been freed.
struct SceneUnloaded {
  std::string assetPath;
  UserData userData;
};

struct SceneUnloadFailed {
  std::string assetPath;
  std::string errorMessage;
  UserData userData;
};

/// Loads scenes side by side. Each call is answered by one success or failure event, after it has
/// returned.
class SceneManager : public Component {
 public:
  explicit SceneManager(const EventBus& events) : events_(events) {}

  /// Fails for a scene that is loading, loaded or still unloading.
  void Load(const std::string& assetPath, UserData userData = {});
  /// Deactivates the scene at once. For one that is loading it cancels the load, which then raises
  /// no event of its own.
  void Unload(const std::string& assetPath, UserData userData = {});

  bool IsLoading(std::string_view assetPath) const { return Is(assetPath, State::Loading); }
  bool IsUnloading(std::string_view assetPath) const { return Is(assetPath, State::Unloading); }
  /// Their asset paths, the oldest first. A scene counts until its unload has been reported.
  std::vector<std::string> LoadedScenes() const;

  void OnFrame() override;

 private:
  enum class State { Loading, Loaded, Unloading };
  struct Scene {
    std::string assetPath;
    int loadId = 0;
    State state = State::Loading;
    Ref<SceneObject> root;
    UserData unloadUserData;
  };

  bool Is(std::string_view assetPath, State state) const;
  std::vector<Scene>::iterator Find(std::string_view assetPath);
  void Activate(const std::string& assetPath, SceneObject& root, const UserData& userData);

  const EventBus& events_;
  std::vector<Scene> scenes_;
  std::vector<std::function<void()>> refusals_;  // Failure events that wait for the next update.
  TemplateLoads loads_;
  int lastLoadId_ = 0;
};

}  // namespace corvane

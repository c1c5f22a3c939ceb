/*
 * Tracks each scene from the call to Load until its failure or its finished unload has been
 * reported. TemplateLoads does the loading and comes back through callbacks, of which Activate
 * handles success. Refused calls and completed unloads are reported from OnFrame, which therefore
 * has to keep running.
 */
#include "framework/scene_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/services.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace corvane {

void SceneManager::Load(const std::string& assetPath, UserData userData) {
  if (Find(assetPath) != scenes_.end()) {
    const SceneLoadFailed event{assetPath, fmt::format("'{}' is already in use", assetPath),
                                userData};
    refusals_.emplace_back([this, event] { events_.Fire(event); });
    return;
  }
  const auto built = [=, this](SceneObject& root) { Activate(assetPath, root, userData); };
  const auto failed = [=, this](const std::string& message) {
    // Erased before the event, so a handler can load the same path again.
    scenes_.erase(Find(assetPath));
    events_.Fire(SceneLoadFailed{assetPath, message, userData});
  };
  const auto dependencyLoaded = [=, this](const std::string& path, int loaded, int total) {
    events_.Fire(SceneDependencyLoaded{assetPath, path, loaded, total, userData});
  };
  // The entry must exist before the load begins, because the callbacks look it up by path and rely
  // on finding it.
  scenes_.push_back({assetPath, ++lastLoadId_});
  loads_.Begin(lastLoadId_, assetPath, {built, failed, dependencyLoaded});
}

void SceneManager::Activate(const std::string& assetPath, SceneObject& root,
                            const UserData& userData) {
  // This reference points into scenes_ and must not be used once RunStarts is called: a starting
  // component or an event handler may load a scene and move the vector's elements.
  Scene& scene = *Find(assetPath);
  scene.state = State::Loaded;
  scene.root = root;
  root.SetActive(true);
  Service<World>().RunStarts();
  events_.Fire(SceneLoadProgressed{assetPath, 1, userData});
  events_.Fire(SceneLoaded{assetPath, userData});
}

void SceneManager::Unload(const std::string& assetPath, UserData userData) {
  const auto scene = Find(assetPath);
  if (scene == scenes_.end() || scene->state == State::Unloading) {
    const SceneUnloadFailed event{assetPath, fmt::format("'{}' is not loaded", assetPath),
                                  userData};
    refusals_.emplace_back([this, event] { events_.Fire(event); });
    return;
  }
  // Does nothing for a scene that has finished loading, as its id is no longer registered.
  loads_.Cancel(scene->loadId);
  scene->state = State::Unloading;
  scene->unloadUserData = std::move(userData);
  // A scene that was still loading has no root, so the next OnFrame already reports it as
  // unloaded. Otherwise the report waits until the reference to the root is empty.
  if (SceneObject* root = scene->root.Get()) root->Destroy();
}

void SceneManager::OnFrame() {
  // Swapping the list out first lets handlers cause new refusals, which then wait for the next
  // frame.
  for (const auto& refuse : std::exchange(refusals_, {})) refuse();

  const auto isGone = [](const Scene& scene) {
    return scene.state == State::Unloading && !scene.root;
  };
  // The search restarts after each event because handlers may change scenes_ and invalidate the
  // iterator.
  for (auto next = std::ranges::find_if(scenes_, isGone); next != scenes_.end();
       next = std::ranges::find_if(scenes_, isGone)) {
    const SceneUnloaded event{next->assetPath, next->unloadUserData};
    scenes_.erase(next);
    events_.Fire(event);
  }
}

std::vector<std::string> SceneManager::LoadedScenes() const {
  std::vector<std::string> paths;
  for (const Scene& scene : scenes_) {
    if (scene.state != State::Loading) paths.push_back(scene.assetPath);
  }
  return paths;
}

bool SceneManager::Is(std::string_view assetPath, State state) const {
  const auto found = std::ranges::find(scenes_, assetPath, &Scene::assetPath);
  return found != scenes_.end() && found->state == state;
}

std::vector<SceneManager::Scene>::iterator SceneManager::Find(std::string_view assetPath) {
  return std::ranges::find(scenes_, assetPath, &Scene::assetPath);
}

}  // namespace corvane

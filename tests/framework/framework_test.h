#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/event_bus.h"
#include "framework/framework.h"
#include "support/engine_test.h"

namespace corvane {

/// The steps and events of a test, in order; a service.
struct Trace {
  std::vector<std::string> lines;
  /// Each runs once, right after its line is noted.
  std::map<std::string, std::function<void()>> reactions;
};

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
  Trace& trace = Service<Trace>();
  trace.lines.push_back(fmt::format(format, std::forward<Args>(args)...));
  if (const auto reaction = trace.reactions.extract(trace.lines.back())) reaction.mapped()();
}

/// A framework whose content folder is `files`.
class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest() { Restart(ResourceMode::Editor); }

  /// Replaces the framework by a new one on the same folders, with nothing cached.
  void Restart(ResourceMode mode) {
    if (framework) framework->Destroy();
    Step();
    Service<AssetLoader>().ReleaseUnused();
    framework = CreateFramework({.resourceMode = mode,
                                 .contentFolder = files.Path(),
                                 .dataFolder = data.Path(),
                                 .protectedStoreKey = "key",
                                 .formGroups = {{"Default", 0}, {"Dialog", 3}},
                                 .entityGroups = {"Human"},
                                 .soundGroups = {{"Effects", 2, 0.5f}}});
  }

  template <class T>
  T& Get() const {
    return framework->Require<T>();
  }

  template <class Event, class Handler>
  void On(Handler handler) {
    subscriptions_.push_back(Get<EventBus>().Subscribe<Event>(handler));
  }

  static void After(const std::string& line, std::function<void()> reaction) {
    Service<Trace>().reactions[line] = std::move(reaction);
  }

  /// The lines noted since the last call, joined by ", ".
  static std::string TakeTrace() {
    return fmt::format("{}", fmt::join(std::exchange(Service<Trace>().lines, {}), ", "));
  }

  TempFolder data;
  Ref<SceneObject> framework;

 private:
  std::vector<Subscription> subscriptions_;
};

}  // namespace corvane

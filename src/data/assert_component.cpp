/*
 * Passes each load on to the resource manager and turns its four callbacks into this component's
 * signals.
 */
#include "data/assert_component.h"

#include <utility>

#include "shell/core/game_entry.h"

namespace corvane {

void AssertComponent::LoadAssert(const std::string& assetPath, AssetType assetType,
                                 UserData userData) {
  // The callback's arguments fill the event's struct in order, so the struct's fields must keep
  // the order of the loader's arguments. It refers to a signal of this component, hence the
  // `WhileAlive` around it.
  const auto raise = [this](auto& event) {
    return WhileAlive([&event](const auto&... args) { event({args...}); });
  };
  GameEntry::Resource().LoadAsset(assetPath,
                                  {.loaded = raise(LoadAssetSuccess),
                                   .failed = raise(LoadAssetFailure),
                                   .progressed = raise(LoadAssetUpdate),
                                   .dependencyLoaded = raise(LoadAssetDependency)},
                                  std::move(userData), assetType);
}

AssertComponent& GameEntry::Assert() { return Fetched<AssertComponent>(); }

}  // namespace corvane

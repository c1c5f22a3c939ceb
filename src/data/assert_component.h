#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/user_data.h"
#include "engine/scene/component.h"
#include "framework/resource_manager.h"

namespace corvane {

// The events of the shared loader; `assetName` is the path that was asked for.

struct AssertLoadSuccessEventArgs {
  std::string assetName;
  std::shared_ptr<Asset> asset;
  float duration = 0;  ///< Seconds.
  UserData userdata;
};

struct AssertLoadFailueEventArgs {
  std::string assetName;
  LoadStatus status = LoadStatus::AssetError;
  std::string errormessage;
  UserData userdata;
};

struct AssertLoadUpdateEventArgs {
  std::string assetName;
  float progress = 0;  ///< 0 to 1.
  UserData userdata;
};

struct AssertLoadDependencyAssetEventArgs {
  std::string assetName;
  std::string dependencyAssetName;
  int loadedCount = 0;
  int totalCount = 0;
  UserData userdata;
};

/// The shared asset loader. Every subscriber gets every result of every load, and picks its own by
/// the path or the user data.
class AssertComponent : public Component {
 public:
  /// The result comes through the events, after this call has returned.
  void LoadAssert(const std::string& assetPath, AssetType assetType, UserData userData);

  Signal<const AssertLoadSuccessEventArgs&> LoadAssetSuccess;
  Signal<const AssertLoadFailueEventArgs&> LoadAssetFailure;
  Signal<const AssertLoadUpdateEventArgs&> LoadAssetUpdate;
  Signal<const AssertLoadDependencyAssetEventArgs&> LoadAssetDependency;
};

namespace GameEntry {
AssertComponent& Assert();
}

}  // namespace corvane

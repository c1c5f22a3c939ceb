#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset.h"
#include "engine/scene/component.h"
#include "framework/resource_manager.h"

namespace corvane {

/// Keeps assets loaded across forms and scenes, under short names and with a count of their users.
/// Only while the process uses too much memory does it shed an unused one, every ten seconds.
class DynamicResMgrComponent : public Component {
 public:
  static constexpr size_t MaxMemorySize = 600;  ///< Mebibytes.

  struct ResStruct {
    std::shared_ptr<Asset> asset;
    int assetRefCount = 1;
    std::string assetName;
  };

  /// Null when the name is not cached; good until the cache next changes.
  const ResStruct* Find(std::string_view name) const;
  /// The oldest first.
  const std::vector<ResStruct>& resDic() const { return resDic_; }

  /// Loads the asset and caches it under `name`. For a name that is cached already it does nothing,
  /// and calls no handler.
  void LoadAsset(const std::string& name, const std::string& assetPath, AssetHandlers handlers);
  /// Counts one more user of a cached name, which keeps its asset; caches any other with one user.
  void AddToLoadList(const std::string& assetName, std::shared_ptr<Asset> asset);
  /// Counts one user less. The entry stays, and the count may go below 0.
  void UnLoad(std::string_view assetName);
  /// Drops the entry, whatever its count. Whoever still uses the asset keeps it alive.
  void Release(std::string_view assetName);
  void ReleaseAll();

  void OnFrame() override;

  size_t memoryLimit = MaxMemorySize << 20;  ///< Resident bytes of the process.
  bool openRelease = false;                  ///< Whether the last check found the limit reached.

 private:
  static constexpr float kCheckInterval = 10;

  std::vector<ResStruct> resDic_;
  float checkMemoryInterval_ = kCheckInterval;
};

namespace GameEntry {
DynamicResMgrComponent& DynamicResMgr();
}

}  // namespace corvane

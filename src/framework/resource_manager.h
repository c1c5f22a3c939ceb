#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/user_data.h"
#include "engine/io/asset.h"
#include "engine/io/asset_loader.h"
#include "engine/scene/component.h"
#include "framework/framework_settings.h"
#include "framework/resource_updater.h"
#include "framework/version_list.h"

namespace corvane {

/// An asset class as a value.
struct AssetType {
  const std::type_info* info = &typeid(Asset);
  bool (*accepts)(const Asset&) = nullptr;  ///< Null accepts every asset.
};

template <class T>
AssetType AssetTypeOf() {
  return {&typeid(T), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
}

/// Each is optional, and is called from the frame loop with the path and user data of the request.
/// `loaded` or `failed` comes last.
struct AssetHandlers {
  std::function<void(const std::string& path, const std::shared_ptr<Asset>& asset, float seconds,
                     const UserData& userData)>
      loaded;
  std::function<void(const std::string& path, LoadStatus status, const std::string& errorMessage,
                     const UserData& userData)>
      failed;
  /// Of the asset itself, once its dependencies are in: 0 to 1.
  std::function<void(const std::string& path, float progress, const UserData& userData)> progressed;
  std::function<void(const std::string& path, const std::string& dependencyPath, int loadedCount,
                     int totalCount, const UserData& userData)>
      dependencyLoaded;
};

/// Loads assets, and tells the engine's loader where their files are in the current resource mode.
/// Outside editor mode, an updatable asset fails as `NotReady` until `InitPackage` or the updater's
/// `CheckResources` has run.
class ResourceManager : public Component {
 public:
  ResourceManager(const EventBus& events, Downloader& downloader,
                  const FrameworkSettings& settings);

  ResourceMode Mode() const { return mode_; }
  /// Where downloaded resources lie: "Resources" in the data folder. It may not exist yet.
  const std::filesystem::path& ReadWriteFolder() const { return updater_.Folder().Path(); }

  /// Package mode: reads the content folder's version list. Throws an error that names the file.
  void InitPackage();
  /// The updatable modes' steps.
  ResourceUpdater& Updater() { return updater_; }

  /// Completes after this call has returned, also when the asset is cached. An asset that is not a
  /// `type` fails as `TypeError`.
  void LoadAsset(const std::string& path, AssetHandlers handlers, UserData userData = {},
                 AssetType type = {});
  /// The cache lets go of the asset; whoever still uses it keeps it alive.
  void UnloadAsset(const Asset& asset);
  void UnloadUnusedAssets();

  void OnWake() override;

 private:
  class Source;

  void Locate(const std::string& path, const AssetSource::Found& found,
              const AssetSource::Failed& failed);
  void LocateUpdatable(const std::string& path, const FileRange& shipped,
                       const AssetSource::Found& found, const AssetSource::Failed& failed);

  ResourceMode mode_;
  std::filesystem::path contentFolder_;
  std::optional<VersionList> packageList_;
  ResourceUpdater updater_;
};

}  // namespace corvane

/*
 * Turns an asset path into a file range for the engine's loader, and wraps load requests with type
 * checks, timing and user data. `OnWake` installs a `Source` that sends the loader's questions to
 * `Locate`. Depending on the mode, the answer is the shipped file, a slice of a downloaded
 * resource, or a failure. In the updatable modes the answer may have to wait for a download.
 * `LoadAsset` goes through the same loader, so its requests depend on these answers as well.
 */
#include "framework/resource_manager.h"

#include <fmt/format.h>

#include <exception>
#include <system_error>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

/// Where the asset lies inside its resource's file in `folder`; none when `list` does not name it.
std::optional<FileRange> FindIn(const VersionList& list, const std::filesystem::path& folder,
                                std::string_view path) {
  const PackedResource* resource = list.Find(ResourceNameOf(path));
  if (!resource) return std::nullopt;
  // A resource's files lie end to end in the order of this list, so an offset is the sum of the
  // lengths before it. With lengths 100, 40 and 60, the third file starts at 140.
  std::size_t offset = 0;
  for (const auto& [extension, length] : resource->files) {
    if (extension == ResourceExtensionOf(path))
      return FileRange{folder / resource->LocalFile(), offset, length};
    offset += length;
  }
  return std::nullopt;
}

}  // namespace

class ResourceManager::Source : public AssetSource {
 public:
  explicit Source(ResourceManager& manager) : manager_(manager) {}

  void Locate(const std::string& path, Found found, Failed failed) override {
    manager_->Locate(path, found, failed);
  }

 private:
  Ref<ResourceManager> manager_;
};

ResourceManager::ResourceManager(const EventBus& events, Downloader& downloader,
                                 const FrameworkSettings& settings)
    : mode_(settings.resourceMode),
      contentFolder_(settings.contentFolder),
      updater_(events, downloader, settings.dataFolder / "Resources") {}

void ResourceManager::OnWake() {
  Service<AssetLoader>().SetSource(std::make_shared<Source>(*this));
}

void ResourceManager::InitPackage() {
  const std::filesystem::path file = contentFolder_ / VersionList::kLocalFile;
  // Read outside the `try`, so an error from reading passes on as it is, and only a parsing error
  // is reworded. Either way `packageList_` keeps its value.
  const Bytes content = ReadFile(file);
  try {
    packageList_ = VersionList::Parse(AsText(content));
  } catch (const std::exception& error) {
    Fail("cannot use '{}': {}", file.string(), error.what());
  }
}

void ResourceManager::Locate(const std::string& path, const AssetSource::Found& found,
                             const AssetSource::Failed& failed) {
  const FileRange shipped{JoinInside(contentFolder_, path)};
  const std::string_view name = ResourceNameOf(path);
  // Assets outside the two updatable groups are answered here in every mode, before any list is
  // needed.
  if (mode_ == ResourceMode::Editor || !(UpdatesOnLoad(name) || UpdatesOnUse(name)))
    return found(shipped);

  const bool packaged = mode_ == ResourceMode::Package;
  // Both lists are dereferenced further down, `Installed()` in `LocateUpdatable`, so this test has
  // to come first.
  if (packaged ? !packageList_ : !updater_.Installed()) {
    return failed({LoadStatus::NotReady, "the resources are not ready yet"});
  }
  if (!packaged) return LocateUpdatable(path, shipped, found, failed);
  // The range found is only proof that the list names the asset. In package mode the asset is read
  // from its own shipped file, not from a packed one.
  if (FindIn(*packageList_, contentFolder_, path)) return found(shipped);
  failed({LoadStatus::NotExist, "the package's version list does not name it"});
}

void ResourceManager::LocateUpdatable(const std::string& path, const FileRange& shipped,
                                      const AssetSource::Found& found,
                                      const AssetSource::Failed& failed) {
  // The order of the tests sets the preference: an asset unknown to the installed list is read
  // from the content folder, a downloaded one from its resource file. With no update prefix the
  // shipped file serves again, and only then is a fetch started.
  const std::optional<FileRange> installed = FindIn(*updater_.Installed(), ReadWriteFolder(), path);
  if (!installed) return found(shipped);
  const PackedResource& resource = *updater_.Installed()->Find(ResourceNameOf(path));
  if (updater_.Folder().Has(resource)) return found(*installed);
  if (updater_.updatePrefix.empty()) return found(shipped);

  // The callback captures copies, since `path`, `shipped` and the handlers are references that may
  // be gone when the fetch ends.
  updater_.Fetch(resource, [=](const ResourceUpdater::Failure& failure) {
    if (!failure) return found(*installed);
    std::error_code absent;
    // Only a failure in storing falls back to the shipped file, and only if that exists. Any other
    // failed fetch is reported, even when a shipped file is there.
    if (failure->inStoring && std::filesystem::exists(shipped.file, absent)) return found(shipped);
    failed({LoadStatus::NotReady, "cannot fetch " + failure->message});
  });
}

void ResourceManager::LoadAsset(const std::string& path, AssetHandlers handlers, UserData userData,
                                AssetType type) {
  const auto fail = [path, userData, failed = handlers.failed](const LoadFailure& failure) {
    if (failed) failed(path, failure.status, failure.message, userData);
  };
  // `start` is taken when the request is made, so the reported seconds include the wait for a
  // download.
  const auto succeed = [=,
                        start = Service<Time>().unscaledNow](const std::shared_ptr<Asset>& asset) {
    // The type can be checked only once the asset exists. A mismatch ends in `failed` alone,
    // without the final progress call or `loaded`.
    if (type.accepts && !type.accepts(*asset)) {
      return fail(
          {LoadStatus::TypeError, fmt::format("'{}' is not a {}", path, TypeName(*type.info))});
    }
    const auto seconds = static_cast<float>(Service<Time>().unscaledNow - start);
    if (handlers.progressed) handlers.progressed(path, 1, userData);
    if (handlers.loaded) handlers.loaded(path, asset, seconds, userData);
  };
  const auto count = [path, userData, report = handlers.dependencyLoaded](
                         const std::string& dependency, int loaded, int total) {
    // Calling an empty `std::function` throws, so every optional handler is tested before use.
    if (report) report(path, dependency, loaded, total, userData);
  };
  Service<AssetLoader>().Load(path, {WhileAlive(succeed), WhileAlive(fail), WhileAlive(count)});
}

void ResourceManager::UnloadAsset(const Asset& asset) {
  // The cache entry is chosen by path alone; the object passed in is not compared with the cached
  // one.
  Service<AssetLoader>().Release(asset.path);
}

void ResourceManager::UnloadUnusedAssets() { Service<AssetLoader>().ReleaseUnused(); }

}  // namespace corvane

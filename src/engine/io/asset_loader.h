#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/io/asset.h"
#include "engine/io/files.h"

namespace corvane {

enum class LoadStatus { NotExist, NotReady, DependencyError, TypeError, AssetError };

struct LoadFailure {
  LoadStatus status = LoadStatus::AssetError;
  std::string message;
};

/// Knows where the file of an asset path lies, and fetches it first when it must.
class AssetSource {
 public:
  using Found = std::function<void(FileRange)>;
  using Failed = std::function<void(LoadFailure)>;

  virtual ~AssetSource() = default;

  /// Calls one of the two, once, on the main thread: before returning or later. Throwing counts as
  /// `NotExist`.
  virtual void Locate(const std::string& path, Found found, Failed failed) = 0;
};

/// The assets are the files below one folder.
class FolderSource : public AssetSource {
 public:
  explicit FolderSource(std::filesystem::path folder) : folder_(std::move(folder)) {}
  void Locate(const std::string& path, Found found, Failed failed) override;

 private:
  std::filesystem::path folder_;
};

/// Turns the content of `file` into an asset. It runs on a worker thread, so it uses no service and
/// no GL, and it throws to fail the load.
using AssetDecoder =
    std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, Bytes content)>;

/// Loads assets and their dependencies off the main thread, and caches them by path. A service.
class AssetLoader : public Tracked {
 public:
  /// Called on the main thread, from `Deliver`, so never inside `Load`, also for a cached asset.
  struct Callbacks {
    std::function<void(const std::shared_ptr<Asset>&)> loaded;
    std::function<void(const LoadFailure&)> failed;
    /// Once for each direct dependency that is in, before `loaded` or `failed`.
    std::function<void(const std::string& path, int loadedCount, int totalCount)> dependencyLoaded;
  };

  void SetSource(std::shared_ptr<AssetSource> source) { source_ = std::move(source); }

  /// `ending` is the end of the path, such as ".png" or ".object.json".
  void RegisterDecoder(std::string ending, AssetDecoder decoder);

  /// Returns the id of the request, above 0. A failure's message names the path.
  int Load(const std::string& path, Callbacks callbacks);

  /// No callback of that request is called any more.
  void Cancel(int request);

  /// Calls the callbacks that are due, those of loads that they start included. Once a frame.
  void Deliver();

  /// Starts on the dependencies of the files that have been decoded, and calls no request's
  /// callback. Between two deliveries it saves a nested asset a frame.
  void Advance();

  /// Whether a request has yet to be answered.
  bool Busy() const { return !requests_.empty(); }

  /// Blocks until no file is being read or decoded, so that the next `Deliver` answers every
  /// request whose files the source has located. It calls no request's callback.
  void Wait();

  /// For tools and tests: loads at once, and throws on failure.
  template <class T>
  std::shared_ptr<T> LoadNow(const std::string& path) {
    return LoadSetNow(path).Get<T>(path);
  }

  /// The cache stops keeping the asset alive. It is found again for as long as anything uses it.
  void Release(const std::string& path);

  /// Releases every asset; those in use stay.
  void ReleaseUnused();

 private:
  /// One file on its way in, shared by all who wait for it.
  struct Pending {
    std::string path;
    std::shared_ptr<Asset> asset;
    std::vector<std::shared_ptr<Pending>> dependencies;
    std::optional<LoadFailure> failure;
    bool settled = false;
    std::vector<std::weak_ptr<Pending>> dependents;
  };
  struct Request {
    std::shared_ptr<Pending> load;
    Callbacks callbacks;
    int reportedDependencies = 0;
  };
  struct Cached {
    std::weak_ptr<Asset> asset;
    std::shared_ptr<Asset> kept;
  };

  std::shared_ptr<Pending> Begin(const std::string& path);
  void Decode(const std::shared_ptr<Pending>& load, FileRange file);
  void BeginDependencies(const std::shared_ptr<Pending>& load);
  void LinkWhenComplete(Pending& load);
  void Settle(Pending& load, std::optional<LoadFailure> failure);
  bool Answer(int id);
  AssetSet LoadSetNow(const std::string& path);
  static bool Reaches(const Pending& from, const Pending& to);

  std::shared_ptr<AssetSource> source_;
  std::vector<std::pair<std::string, AssetDecoder>> decoders_;
  std::map<std::string, std::shared_ptr<Pending>> pending_;
  std::map<std::string, Cached> cache_;
  std::map<int, Request> requests_;
  int lastRequest_ = 0;
};

}  // namespace corvane

#include "engine/io/asset_loader.h"

#include <algorithm>
#include <set>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/error.h"
#include "engine/core/guarded.h"
#include "engine/core/jobs.h"
#include "engine/core/services.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

// A queue of its own, so that waiting for files runs nobody else's completions.
struct DecodeJobs : Jobs {};

struct Decoded {
  std::shared_ptr<Asset> asset;
  std::optional<LoadFailure> failure;
};

Decoded ReadAndDecode(const FileRange& range, const AssetDecoder& decoder) {
  LoadStatus status = LoadStatus::NotExist;
  try {
    Bytes content = ReadFileRange(range);
    status = LoadStatus::AssetError;
    return {decoder ? decoder(range.file, std::move(content))
                    : std::make_shared<DataAsset>(std::move(content))};
  } catch (const std::exception& error) {
    return {nullptr, LoadFailure{status, error.what()}};
  }
}

std::string NameOf(std::string_view path) {
  path.remove_prefix(path.rfind('/') + 1);
  return std::string(path.substr(0, path.find('.')));
}

}  // namespace

void FolderSource::Locate(const std::string& path, Found found, Failed) {
  found({JoinInside(folder_, path)});
}

void AssetLoader::RegisterDecoder(std::string ending, AssetDecoder decoder) {
  decoders_.emplace_back(std::move(ending), std::move(decoder));
}

int AssetLoader::Load(const std::string& path, Callbacks callbacks) {
  const int id = ++lastRequest_;
  requests_.emplace(id, Request{Begin(path), std::move(callbacks)});
  return id;
}

void AssetLoader::Cancel(int request) { requests_.erase(request); }

std::shared_ptr<AssetLoader::Pending> AssetLoader::Begin(const std::string& path) {
  if (const auto found = pending_.find(path); found != pending_.end()) return found->second;
  auto load = std::make_shared<Pending>();
  load->path = path;
  if (const auto found = cache_.find(path); found != cache_.end()) {
    load->asset = found->second.kept = found->second.asset.lock();
    load->settled = load->asset != nullptr;
    if (load->settled) return load;
  }
  pending_.emplace(path, load);
  try {
    if (!source_) Fail("there is no asset source");
    source_->Locate(
        path, WhileAlive([this, load](FileRange file) { Decode(load, std::move(file)); }),
        WhileAlive([this, load](LoadFailure failure) { Settle(*load, std::move(failure)); }));
  } catch (const std::exception& error) {
    Settle(*load, LoadFailure{LoadStatus::NotExist, error.what()});
  }
  return load;
}

void AssetLoader::Decode(const std::shared_ptr<Pending>& load, FileRange file) {
  const auto match = std::ranges::find_if(
      decoders_, [&](auto& entry) { return load->path.ends_with(entry.first); });
  const AssetDecoder decoder = match == decoders_.end() ? nullptr : match->second;
  const auto result = std::make_shared<Decoded>();
  Service<DecodeJobs>().Run(
      [result, decoder, file = std::move(file)] { *result = ReadAndDecode(file, decoder); },
      [this, load, result] {
        if (result->failure) return Settle(*load, result->failure);
        load->asset = result->asset;
        load->asset->path = load->path;
        load->asset->name = NameOf(load->path);
        BeginDependencies(load);
      });
}

void AssetLoader::BeginDependencies(const std::shared_ptr<Pending>& load) {
  std::set<std::string> seen;
  for (const std::string& path : load->asset->Dependencies()) {
    if (!seen.insert(path).second) continue;
    const auto dependency = Begin(path);
    if (Reaches(*dependency, *load)) {
      return Settle(*load, LoadFailure{LoadStatus::DependencyError,
                                       fmt::format("'{}' leads back to it", path)});
    }
    dependency->dependents.push_back(load);
    load->dependencies.push_back(dependency);
  }
  LinkWhenComplete(*load);
}

bool AssetLoader::Reaches(const Pending& from, const Pending& to) {
  if (&from == &to) return true;
  return !from.settled &&
         std::ranges::any_of(from.dependencies, [&](auto& next) { return Reaches(*next, to); });
}

void AssetLoader::LinkWhenComplete(Pending& load) {
  if (load.settled || !std::ranges::all_of(load.dependencies, &Pending::settled)) return;
  AssetSet dependencies;
  for (const auto& dependency : load.dependencies) {
    if (dependency->failure) {
      return Settle(load, LoadFailure{LoadStatus::DependencyError, dependency->failure->message});
    }
    dependencies.Add(dependency->asset);
  }
  std::optional<LoadFailure> failure;
  try {
    load.asset->Link(dependencies);
  } catch (const std::exception& error) {
    failure = LoadFailure{LoadStatus::AssetError, error.what()};
  }
  Settle(load, std::move(failure));
}

void AssetLoader::Settle(Pending& load, std::optional<LoadFailure> failure) {
  if (load.settled) return;
  load.settled = true;
  if (failure) {
    load.failure = LoadFailure{failure->status,
                               fmt::format("Cannot load '{}': {}", load.path, failure->message)};
  } else {
    cache_[load.path] = {load.asset, load.asset};
  }
  const auto keep = pending_.extract(load.path);
  for (const auto& waiting : std::exchange(load.dependents, {})) {
    if (const auto dependent = waiting.lock()) LinkWhenComplete(*dependent);
  }
}

void AssetLoader::Advance() { Service<DecodeJobs>().Deliver(); }

void AssetLoader::Deliver() {
  Advance();
  // The bound ends the frame's work even when every answer asks for another cached asset.
  const int last = lastRequest_ + 256;
  for (auto next = requests_.begin(); next != requests_.end() && next->first <= last;) {
    const int id = next->first;
    while (Answer(id)) {
    }
    next = requests_.upper_bound(id);
  }
}

// Makes the request's next due call; true when another may follow. The callback may cancel or add
// requests, so nothing of the map is touched after it.
bool AssetLoader::Answer(int id) {
  const auto found = requests_.find(id);
  if (found == requests_.end()) return false;
  Request& request = found->second;
  const std::shared_ptr<Pending> load = request.load;
  const int total = static_cast<int>(load->dependencies.size());
  if (request.callbacks.dependencyLoaded && request.reportedDependencies < total) {
    const Pending& dependency = *load->dependencies[request.reportedDependencies];
    if (dependency.settled && !dependency.failure) {
      const int count = ++request.reportedDependencies;
      RunGuarded("load callback", [&, report = request.callbacks.dependencyLoaded] {
        report(dependency.path, count, total);
      });
      return true;
    }
  }
  if (!load->settled) return false;
  const Callbacks callbacks = std::move(request.callbacks);
  requests_.erase(found);
  RunGuarded("load callback", [&] {
    if (load->failure && callbacks.failed) callbacks.failed(*load->failure);
    if (!load->failure && callbacks.loaded) callbacks.loaded(load->asset);
  });
  return false;
}

void AssetLoader::Wait() {
  for (Jobs& jobs = Service<DecodeJobs>(); jobs.Busy(); jobs.Deliver()) jobs.Wait();
}

AssetSet AssetLoader::LoadSetNow(const std::string& path) {
  const auto load = Begin(path.substr(0, path.find('#')));
  Wait();
  if (!load->settled) Fail("'{}' has to be fetched first", path);
  if (load->failure) throw Error(load->failure->message);
  AssetSet set;
  set.Add(load->asset);
  return set;
}

void AssetLoader::Release(const std::string& path) {
  if (const auto found = cache_.find(path); found != cache_.end()) found->second.kept.reset();
}

void AssetLoader::ReleaseUnused() {
  for (auto& [path, cached] : cache_) cached.kept.reset();
  std::erase_if(cache_, [](auto& entry) { return entry.second.asset.expired(); });
#ifdef __GLIBC__
  // Each worker's heap would go on holding the largest pictures that it has decoded.
  malloc_trim(0);
#endif
}

}  // namespace corvane

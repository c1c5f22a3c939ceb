/*
 * Loads a template asset and turns it into an inactive instance for the caller. Begin files the
 * request under the caller's id, and the entry stays until the load ends or Cancel takes it out.
 */
#include "framework/template_loads.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/services.h"
#include "engine/io/asset_loader.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

void Build(const Asset& asset, const TemplateLoads::Callbacks& callbacks) {
  SceneObject* instance = nullptr;
  try {
    const auto* source = dynamic_cast<const ObjectTemplate*>(&asset);
    if (!source) Fail("it is not a template");
    instance = &source->InstantiateInactive();
    // If built throws, the instance is destroyed and failed is called as well, so a caller must
    // cope with a failure after built has begun.
    callbacks.built(*instance);
  } catch (const std::exception& error) {
    if (instance) instance->Destroy();
    callbacks.failed(fmt::format("Cannot use '{}': {}", asset.path, error.what()));
  }
}

}  // namespace

void TemplateLoads::Begin(int id, const std::string& path, Callbacks callbacks) {
  AssetLoader::Callbacks onAsset;
  onAsset.loaded = WhileAlive([this, id, callbacks](const std::shared_ptr<Asset>& asset) {
    // Removed before the callbacks run, so HasPath no longer counts this load and the id is free
    // again.
    loads_.erase(id);
    Build(*asset, callbacks);
  });
  onAsset.failed = WhileAlive([this, id, failed = callbacks.failed](const LoadFailure& failure) {
    loads_.erase(id);
    failed(failure.message);
  });
  if (callbacks.dependencyLoaded) {
    // The move is possible because the lambdas above hold their own copies.
    onAsset.dependencyLoaded = WhileAlive(std::move(callbacks.dependencyLoaded));
  }
  loads_[id] = {path, Service<AssetLoader>().Load(path, std::move(onAsset))};
}

void TemplateLoads::Cancel(int id) {
  if (const auto load = loads_.extract(id)) Service<AssetLoader>().Cancel(load.mapped().request);
}

// Takes the first entry anew each time, since Cancel removes it from the map.
void TemplateLoads::CancelAll() {
  while (!loads_.empty()) Cancel(loads_.begin()->first);
}

bool TemplateLoads::HasPath(std::string_view path) const {
  return std::ranges::any_of(loads_, [&](const auto& entry) { return entry.second.path == path; });
}

}  // namespace corvane

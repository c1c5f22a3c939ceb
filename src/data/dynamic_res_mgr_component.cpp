/*
 * Caches loaded assets by short name in a vector kept in order of arrival. A finished load enters
 * the cache before the caller's handler runs, and users then raise or lower the entry's count.
 * Lowering it frees nothing: entries leave by an explicit release or by the timed memory check in
 * OnFrame, which drops at most one at a time.
 */
#include "data/dynamic_res_mgr_component.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/time.h"
#include "shell/core/game_entry.h"

namespace corvane {
namespace {

/// 0 when the system does not say. It runs in otherwise idle frames, so it allocates nothing.
size_t ResidentBytes() {
  const int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (file < 0) return 0;
  char text[128] = {};
  size_t pages = 0;
  // The second field of statm is the resident page count, so the first is skipped. With pages of
  // 4096 bytes, 153600 pages make 600 MiB.
  if (read(file, text, sizeof text - 1) > 0) std::sscanf(text, "%*u %zu", &pages);
  close(file);
  return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

auto FindEntry(auto& entries, std::string_view name) {
  return std::ranges::find(entries, name, &DynamicResMgrComponent::ResStruct::assetName);
}

}  // namespace

const DynamicResMgrComponent::ResStruct* DynamicResMgrComponent::Find(std::string_view name) const {
  const auto entry = FindEntry(resDic_, name);
  return entry == resDic_.end() ? nullptr : &*entry;
}

void DynamicResMgrComponent::LoadAsset(const std::string& name, const std::string& assetPath,
                                       AssetHandlers handlers) {
  // Looks at finished loads only: two requests made before either ends both load, and the second
  // to finish raises the count to 2.
  if (Find(name)) return;
  handlers.loaded = WhileAlive([this, name, loaded = std::move(handlers.loaded)](
                                   const std::string& path, const std::shared_ptr<Asset>& asset,
                                   float seconds, const UserData& userData) {
    // Cached first, so the caller's handler can already find the entry by name.
    AddToLoadList(name, asset);
    if (loaded) loaded(path, asset, seconds, userData);
  });
  GameEntry::Resource().LoadAsset(assetPath, std::move(handlers));
}

void DynamicResMgrComponent::AddToLoadList(const std::string& assetName,
                                           std::shared_ptr<Asset> asset) {
  if (const auto entry = FindEntry(resDic_, assetName); entry != resDic_.end()) {
    ++entry->assetRefCount;
  } else {
    resDic_.push_back({std::move(asset), 1, assetName});
  }
}

void DynamicResMgrComponent::UnLoad(std::string_view assetName) {
  if (const auto entry = FindEntry(resDic_, assetName); entry != resDic_.end()) {
    --entry->assetRefCount;
  }
}

void DynamicResMgrComponent::Release(std::string_view assetName) {
  const auto entry = FindEntry(resDic_, assetName);
  if (entry == resDic_.end()) return;
  if (entry->asset) GameEntry::Resource().UnloadAsset(*entry->asset);
  // The erase comes last because `assetName` may view the string inside this very entry, as it
  // does when OnFrame calls.
  resDic_.erase(entry);
}

void DynamicResMgrComponent::ReleaseAll() {
  while (!resDic_.empty()) Release(resDic_.back().assetName);
}

void DynamicResMgrComponent::OnFrame() {
  checkMemoryInterval_ -= Service<Time>().delta;
  if (checkMemoryInterval_ > 0) return;
  // Restarts the full interval, so a single very long frame still causes one check.
  checkMemoryInterval_ = kCheckInterval;
  openRelease = ResidentBytes() >= memoryLimit;
  // New entries go to the back, so the first with a count of 0 is the oldest unused one.
  const auto unused = std::ranges::find(resDic_, 0, &ResStruct::assetRefCount);
  if (openRelease && unused != resDic_.end()) Release(unused->assetName);
}

DynamicResMgrComponent& GameEntry::DynamicResMgr() { return Fetched<DynamicResMgrComponent>(); }

}  // namespace corvane

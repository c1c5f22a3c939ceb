/*
 * Shares objects by key, counts their users, and frees those left idle. Spawning and registering
 * add a user; unspawning takes one away and notes the time. Each frame advances the pools' own
 * clocks, and a release pass runs once the interval has passed.
 */
#include "framework/object_pools.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/core/time.h"

namespace corvane {

PooledObject* ObjectPoolBase::SpawnObject(std::string_view key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  ++found->second.users;
  return found->second.object.get();
}

PooledObject& ObjectPoolBase::RegisterObject(const std::string& key,
                                             std::unique_ptr<PooledObject> object) {
  // When the key is taken nothing is inserted, and the object passed in is destroyed with the
  // temporary `Entry`.
  entries_.try_emplace(key, Entry{std::move(object)});
  return *SpawnObject(key);
}

void ObjectPoolBase::Unspawn(std::string_view key) {
  const auto found = entries_.find(key);
  if (found == entries_.end() || found->second.users == 0) return;
  --found->second.users;
  found->second.unusedSince = now_;
}

void ObjectPoolBase::Advance(float seconds) {
  now_ += seconds;
  if (now_ - lastRelease_ < settings_.autoReleaseInterval) return;
  lastRelease_ = now_;
  ReleaseDue();
}

void ObjectPoolBase::ReleaseDue() {
  while (!entries_.empty()) {
    // Unused objects sort first, the longest idle in front, so if this one is in use, all are.
    // Objects in use fill the capacity too: with 18 entries, a capacity of 16 and 5 unused but
    // unexpired, the two idlest go.
    const auto idlest = std::ranges::min_element(entries_, {}, [](const auto& entry) {
      return std::pair(entry.second.users, entry.second.unusedSince);
    });
    const bool expired = now_ - idlest->second.unusedSince >= settings_.expireTime;
    if (idlest->second.users > 0 || !(expired || Count() > settings_.capacity)) return;
    // The entry leaves the map first, so the pool no longer holds the key while `Release` runs.
    entries_.extract(idlest).mapped().object->Release();
  }
}

void ObjectPools::OnFrame() {
  for (const auto& pool : pools_) pool->Advance(Service<Time>().unscaledDelta);
}

}  // namespace corvane

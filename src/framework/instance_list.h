#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/ref.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace corvane {

/// The forms or entities of a manager, the oldest first. One drops out by itself when `IsLive`
/// turns false or its object is freed, which may happen at any moment.
template <class Logic, bool (Logic::*IsLive)() const>
class InstanceList {
 public:
  /// Appends it, or moves it to the end.
  void Add(Logic& logic) {
    for (Ref<Logic>& entry : entries_) {
      if (entry == &logic) entry = nullptr;
    }
    entries_.emplace_back(logic);
  }

  template <class Predicate>
  Logic* Find(Predicate matches) const {
    for (const Ref<Logic>& entry : entries_) {
      if (Counts(entry) && matches(*entry)) return entry.Get();
    }
    return nullptr;
  }

  template <class Predicate>
  std::vector<Logic*> FindAll(Predicate matches) const {
    std::vector<Logic*> found;
    for (const Ref<Logic>& entry : entries_) {
      if (Counts(entry) && matches(*entry)) found.push_back(entry.Get());
    }
    return found;
  }

  /// Runs the update step of those that are active and enabled.
  void Update() {
    std::erase_if(entries_, [](const Ref<Logic>& entry) { return !Counts(entry); });
    const Time& time = Service<Time>();
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (!Counts(entries_[i]) || !entries_[i]->IsActiveAndEnabled()) continue;
      Logic& logic = *entries_[i];
      RunGuarded(logic.AssetPath(), [&] { logic.OnUpdate(time.delta, time.unscaledDelta); });
    }
  }

 private:
  static bool Counts(const Ref<Logic>& entry) { return entry && (*entry.*IsLive)(); }

  std::vector<Ref<Logic>> entries_;
};

}  // namespace corvane

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/services.h"

namespace corvane {

/// A cleared `T`, reused where possible. When its last holder lets go, on the main thread, its
/// `Clear()` is called and it waits for the next caller.
template <class T>
std::shared_ptr<T> AcquireRecord() {
  struct Spare : std::vector<std::unique_ptr<T>> {};
  Spare& spare = Service<Spare>();
  if (spare.empty()) spare.push_back(std::make_unique<T>());
  T* record = spare.back().release();
  spare.pop_back();
  return std::shared_ptr<T>(record, [](T* returned) {
    std::unique_ptr<T> owner(returned);
    owner->Clear();
    if (Spare* pool = FindService<Spare>()) pool->push_back(std::move(owner));
  });
}

}  // namespace corvane

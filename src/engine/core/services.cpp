/*
 * Keeps the running module's services in slots for lookup and in a list for their order of
 * destruction.
 */
#include "engine/core/services.h"

#include <atomic>

#include "engine/core/error.h"

namespace corvane {

Services::Services() {
  if (current_) Fail("the module is already running in this process");
  current_ = this;
}

Services::~Services() {
  // One at a time: a service's destructor may still use, or even create, others.
  while (!owned_.empty()) {
    const Owned last = std::move(owned_.back());
    owned_.pop_back();
    // Cleared before `last` dies at the end of the iteration, so that a lookup during its
    // destructor finds null instead of a dying object.
    slots_[last.slot] = nullptr;
  }
  current_ = nullptr;
}

size_t Services::NextSlot() {
  // Numbers outlive any one `Services`, as each type keeps its slot for the whole process.
  static std::atomic<size_t> next = 0;
  return next++;
}

void* Services::Adopt(size_t slot, std::shared_ptr<void> service) {
  if (!current_) Fail("the module is not running");
  if (slot >= current_->slots_.size()) current_->slots_.resize(slot + 1);
  current_->slots_[slot] = service.get();
  // `Get` constructs the service before this call, so services that its constructor used are
  // already listed and die after it.
  current_->owned_.push_back({slot, std::move(service)});
  return current_->slots_[slot];
}

}  // namespace corvane

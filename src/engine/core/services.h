#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

namespace corvane {

/// Owns everything that would otherwise be a static or a singleton, so that a process can stop the
/// module and start it again clean. At most one exists at a time. Main thread only.
class Services {
 public:
  /// Throws when another one exists.
  Services();
  /// Destroys the services, the last one created first.
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  template <class T>
  static T* Find() {
    const size_t slot = SlotOf<T>();
    return current_ && slot < current_->slots_.size() ? static_cast<T*>(current_->slots_[slot])
                                                      : nullptr;
  }

  template <class T>
  static T& Get() {
    if (T* found = Find<T>()) return *found;
    return *static_cast<T*>(Adopt(SlotOf<T>(), std::make_shared<T>()));
  }

 private:
  struct Owned {
    size_t slot;
    std::shared_ptr<void> service;
  };

  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }
  static size_t NextSlot();
  static void* Adopt(size_t slot, std::shared_ptr<void> service);

  static inline Services* current_ = nullptr;
  std::vector<void*> slots_;
  std::vector<Owned> owned_;
};

/// The running module's one `T`, default-constructed on first use.
template <class T>
T& Service() {
  return Services::Get<T>();
}

/// The running module's one `T`, or null when nothing has used it yet or it is already gone.
/// Destructors use this one.
template <class T>
T* FindService() {
  return Services::Find<T>();
}

}  // namespace corvane

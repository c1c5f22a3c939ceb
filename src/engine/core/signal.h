#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/guarded.h"

namespace corvane {

/// Keeps a handler subscribed for as long as it lives. It may outlive its signal.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<bool> connected) : connected_(std::move(connected)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    Reset();
    connected_ = std::move(other.connected_);
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (const auto connected = connected_.lock()) *connected = false;
    connected_.reset();
  }

 private:
  std::weak_ptr<bool> connected_;
};

/// Calls its handlers in the order in which they were added. A handler may add and remove handlers
/// or destroy the signal: one added meanwhile waits for the next call, one removed is not called.
/// An exception in one handler is reported and the others still run. Main thread only.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) = delete;
  ~Signal() { Clear(); }

  /// Adds a handler until the returned subscription ends.
  Subscription Subscribe(Handler handler) {
    const std::shared_ptr<Slot> slot = Append(std::move(handler));
    return Subscription(std::shared_ptr<bool>(slot, &slot->connected));
  }

  /// Adds a handler until `Clear` or the signal's end; guard it if its target may go first.
  void Add(Handler handler) { Append(std::move(handler)); }

  void Clear() {
    if (slots_) std::ranges::for_each(*slots_, [](auto& slot) { slot->connected = false; });
    slots_.reset();
  }

  bool Empty() const {
    return !slots_ || std::ranges::none_of(*slots_, [](auto& slot) { return slot->connected; });
  }

  void operator()(Args... args) const {
    const std::shared_ptr<const Slots> slots = slots_;
    if (!slots) return;
    for (const auto& slot : *slots) {
      if (slot->connected) RunGuarded("event handler", [&] { slot->handler(args...); });
    }
  }

 private:
  struct Slot {
    Handler handler;
    bool connected = true;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  // Copy on write: a call in progress keeps the list that it started with.
  std::shared_ptr<Slot> Append(Handler handler) {
    auto slots = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
    std::erase_if(*slots, [](auto& slot) { return !slot->connected; });
    slots->push_back(std::make_shared<Slot>(Slot{std::move(handler)}));
    slots_ = std::move(slots);
    return slots_->back();
  }

  std::shared_ptr<const Slots> slots_;
};

}  // namespace corvane

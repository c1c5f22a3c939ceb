#pragma once

#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace corvane {

/// Carries events from whoever fires them to whoever has subscribed to their type. Any struct can
/// be an event; it and what it refers to are valid only during the call. Delivery follows the rules
/// of `Signal`.
///
///     shown_ = events.Subscribe<EntityShown>([this](const EntityShown& event) { ... });
///     shown_ = events.Subscribe(this, &PinchGame::OnShowEntitySuccess);
class EventBus : public Component {
 public:
  template <class Event, class Handler>
  Subscription Subscribe(Handler handler) {
    return signals_[typeid(Event)].Subscribe(
        [handler = std::move(handler)](const void* event) mutable {
          handler(*static_cast<const Event*>(event));
        });
  }

  /// Keep the subscription in `target`, so that it ends with it.
  template <class Target, class Owner, class Event>
  Subscription Subscribe(Target* target, void (Owner::*method)(const Event&)) {
    return Subscribe<Event>([target, method](const Event& event) { (target->*method)(event); });
  }

  /// Calls the handlers before it returns.
  template <class Event>
  void Fire(const Event& event) const {
    if (const auto found = signals_.find(typeid(Event)); found != signals_.end()) {
      found->second(&event);
    }
  }

 private:
  std::unordered_map<std::type_index, Signal<const void*>> signals_;
};

}  // namespace corvane

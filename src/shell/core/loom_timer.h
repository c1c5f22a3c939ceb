#pragma once

#include <functional>
#include <memory>

namespace corvane {

/// A delayed or repeating action on the main-thread queue, in scaled game time. Destroying the
/// timer ends its ticks, also from within its own action.
class LoomTimer {
 public:
  /// Starts at once, unless `action` is empty. `timeInterval` is in seconds.
  LoomTimer(std::function<void()> action, float timeInterval, bool repeat = false);
  LoomTimer(const LoomTimer&) = delete;
  LoomTimer& operator=(const LoomTimer&) = delete;

  /// Schedules a tick. While one is still pending, this adds a second chain of ticks.
  void start();
  /// Pending ticks do nothing from now on.
  void stop();

 private:
  struct State;
  static void Schedule(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
};

}  // namespace corvane

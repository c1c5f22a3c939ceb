#include "shell/core/loom_timer.h"

#include <utility>

#include "shell/core/loom.h"

namespace corvane {

struct LoomTimer::State {
  std::function<void()> action;
  bool needRepeat;
  float interval;
  bool timerIsValid;
};

LoomTimer::LoomTimer(std::function<void()> action, float timeInterval, bool repeat) {
  if (!action) return;
  state_ = std::make_shared<State>(State{std::move(action), repeat, timeInterval, false});
  start();
}

void LoomTimer::start() {
  if (!state_) return;
  state_->timerIsValid = true;
  Schedule(state_);
}

void LoomTimer::stop() {
  if (state_) state_->timerIsValid = false;
}

void LoomTimer::Schedule(const std::shared_ptr<State>& state) {
  auto tick = [weak = std::weak_ptr(state)] {
    const std::shared_ptr<State> timer = weak.lock();
    if (!timer || !timer->timerIsValid) return;
    timer->action();
    if (timer->needRepeat && timer->timerIsValid) Schedule(timer);
  };
  Loom::QueueOnMainThread(tick, state->interval);
}

}  // namespace corvane

/*
 * Steps coroutines in two passes per frame, after the updates and at its end. A started routine
 * and those it awaits share one Wait: a pause stores the innermost handle and the due time there,
 * Resume continues from that handle, and a finished callee hands control back to its caller. A
 * cleared owner marks a routine as ended, and ResumeDue erases it after its loop.
 */
#include "engine/scene/routine.h"

#include "engine/core/guarded.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace corvane {

std::coroutine_handle<> Routine::promise_type::Call::await_suspend(Handle self) noexcept {
  // The callee takes over the shared wait before it runs, so its pauses record its own handle and
  // later frames resume it directly.
  callee.promise().wait = self.promise().wait;
  callee.promise().caller = self;
  return callee;
}

void Routine::promise_type::Call::await_resume() const {
  // A failure in the callee surfaces at the caller's co_await, where it can be caught.
  if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::suspend_always Routine::promise_type::Pause(bool endOfFrame, float seconds) {
  // The slack keeps a wait of whole frames from taking one more through rounding.
  *wait = {Handle::from_promise(*this), endOfFrame, Service<Time>().now + seconds - 1e-6};
  return {};
}

RoutineId Routines::Start(const Tracked& owner, Routine routine) {
  const RoutineId id{++lastId_};
  running_.emplace_back(new Running{id, &owner, std::move(routine)});
  Running& running = *running_.back();
  running.wait.innermost = running.routine.handle_;
  running.routine.handle_.promise().wait = &running.wait;
  Resume(running);
  return id;
}

void Routines::Stop(RoutineId id) {
  for (const auto& running : running_) {
    // Only marked, not erased: the call may come from inside a step, while the routine's frame and
    // the loop over running_ are still in use.
    if (running->id == id) running->owner = nullptr;
  }
}

void Routines::StopAll(const Tracked& owner) {
  for (const auto& running : running_) {
    if (running->owner == &owner) running->owner = nullptr;
  }
}

void Routines::ResumeDue(bool endOfFrame) {
  const Time& time = Service<Time>();
  // The count is fixed first, so routines started during the loop, which have already run their
  // first step, wait for a later pass.
  for (size_t i = 0, count = running_.size(); i < count; ++i) {
    Running& running = *running_[i];
    if (!running.owner || running.wait.endOfFrame != endOfFrame) continue;
    if (endOfFrame || (running.lastFrame < time.frame && running.wait.due <= time.now))
      Resume(running);
  }
  std::erase_if(running_, [](const auto& running) { return !running->owner; });
}

void Routines::Resume(Running& running) {
  running.lastFrame = Service<Time>().frame;
  running.wait.innermost.resume();
  if (!running.routine.handle_.done()) return;
  running.owner = nullptr;
  if (const auto failure = running.routine.handle_.promise().failure) {
    RunGuarded("routine", [&] { std::rethrow_exception(failure); });
  }
}

}  // namespace corvane

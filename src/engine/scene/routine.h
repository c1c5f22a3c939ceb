#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace corvane {

// What a routine can `co_await`, besides another routine.

/// Resumes in the next frame, after the updates.
struct NextFrame {};
/// Resumes after drawing: of this frame, or of the next when that moment has come already.
struct EndOfFrame {};
/// Resumes after the updates of the first later frame in which so much scaled time has passed.
struct Seconds {
  float duration;
};

/// A frame-stepped coroutine. It does nothing until it is started or awaited. Pass its arguments by
/// value: a reference or a lambda's captures would not outlive the first step.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// Where a started routine stands.
  struct Wait {
    std::coroutine_handle<> innermost;
    bool endOfFrame = false;
    double due = 0;
  };

  struct promise_type {
    Wait* wait = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };
    struct Call : std::suspend_always {
      Handle callee;
      std::coroutine_handle<> await_suspend(Handle self) noexcept;
      void await_resume() const;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return Pause(false, 0); }
    std::suspend_always await_transform(EndOfFrame) { return Pause(true, 0); }
    std::suspend_always await_transform(Seconds wait) { return Pause(false, wait.duration); }
    Call await_transform(const Routine& inner) { return {{}, inner.handle_}; }

   private:
    std::suspend_always Pause(bool endOfFrame, float seconds);
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Routines;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Names a started routine; `RoutineId{}` names none. Ids never repeat.
enum class RoutineId : uint64_t {};

/// Steps the started routines, a service. Components use it through their own operations.
class Routines {
 public:
  /// Runs the first step at once. The routine dies with `owner`.
  RoutineId Start(const Tracked& owner, Routine routine);

  /// A routine may stop itself: it then ends at its next wait.
  void Stop(RoutineId id);
  void StopAll(const Tracked& owner);

  void ResumeAfterUpdates() { ResumeDue(false); }
  void ResumeAtEndOfFrame() { ResumeDue(true); }

 private:
  struct Running {
    RoutineId id;
    Ref<const Tracked> owner;  // Cleared to stop the routine.
    Routine routine;
    Routine::Wait wait;
    int64_t lastFrame = 0;
  };

  void ResumeDue(bool endOfFrame);
  static void Resume(Running& running);

  std::vector<std::unique_ptr<Running>> running_;
  uint64_t lastId_ = 0;
};

}  // namespace corvane

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/routine.h"

namespace corvane {

/// The outcome of an operation that ends later. Copies share it; the first outcome counts.
///
///     const auto reply = AwaitableExtensions::AddWebRequestAsync(requests, address);
///     co_await reply.Done();
///     Use(reply.Result().Bytes);
template <class T>
class Awaitable {
 public:
  void Fulfil(T value) const {
    if (!IsDone()) state_->value = std::move(value);
  }
  void Fail(std::string errorMessage) const {
    if (!IsDone()) state_->error = std::move(errorMessage);
  }

  bool IsDone() const { return state_->value || state_->error; }
  /// Ends in the frame of the outcome or the next, and at once when that is known already.
  Routine Done() const { return WaitFor(*this); }

  /// Throws an `Error` with the operation's message when it failed, and before it is done.
  const T& Result() const {
    if (!state_->value) throw Error(state_->error.value_or("The operation is not done yet"));
    return *state_->value;
  }

 private:
  struct State {
    std::optional<T> value;
    std::optional<std::string> error;
  };

  static Routine WaitFor(Awaitable awaited) {
    while (!awaited.IsDone()) co_await NextFrame{};
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace corvane

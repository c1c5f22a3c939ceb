#pragma once

#include <stdexcept>
#include <string>

namespace corvane::devhost {

/// Thrown by an operation that turns a request down; the reply carries `status` and the reason.
struct Refusal : std::runtime_error {
  static constexpr int kBadRequest = 400;
  static constexpr int kTokenRejected = 402;
  static constexpr int kTokenExpired = 410;
  static constexpr int kTooFewCoins = 10008;
  static constexpr int kAlreadyOwned = 10009;

  Refusal(int code, const std::string& reason) : std::runtime_error(reason), status(code) {}

  int status;
};

}  // namespace corvane::devhost

#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "shell/core/meta_common.h"
#include "shell/link/host_transport.h"

/// Everything that the module exchanges with its host passes through here. Main thread only.
namespace corvane::NativeBridge {

/// Receives what the host sends back. Whichever thread the host calls on, the handler runs on the
/// main thread, in the next step of the main-thread queue.
using ResultHandler = void (*)(int resultCode, const std::string& trans,
                               const std::string& resultString);
using OnMessageCallBack = ResultHandler;
using OnResponseCallBack = ResultHandler;

/// `transport` must outlive the running module. A send before this throws.
void Connect(HostTransport& transport);

void SendMessageToNative(std::string_view param, std::string_view trans,
                         OnMessageCallBack resultHandler);
/// False when the host could not take the request.
bool SendRequestToNative(std::string_view param, std::string_view api, std::string_view trans,
                         OnResponseCallBack resultHandler);
void SendReportToNative(int type, std::string_view jsonString);

/// Where transaction ids come from, a service: a clock that reads the Unix time in milliseconds as
/// decimal text, and a random generator. A test hands in a clock of its own and seeds the
/// generator.
struct IdSource {
  std::function<std::string()> clock = &MetaCommon::GetMilliseTimeStamp;
  std::minstd_rand random{std::random_device()()};
};

/// A transaction id: the Unix time in milliseconds, followed by a random number from `low` to
/// `high`.
std::string NewTransactionId(int low = 0, int high = 999);

/// The same, but the first id that `isFree` accepts, trying the numbers from the random one on,
/// past `high` to `low`, under one reading of the clock; none when it accepts none of them.
std::optional<std::string> FreeTransactionId(int low, int high,
                                             const std::function<bool(const std::string&)>& isFree);

/// The zero-terminated text at `pointer`; empty for null.
inline std::string IntPtrToString(const char* pointer) { return pointer ? pointer : ""; }

}  // namespace corvane::NativeBridge

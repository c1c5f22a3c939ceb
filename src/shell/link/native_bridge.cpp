/*
 * Passes outgoing texts to the connected transport and brings the host's answers back to the main
 * thread. `Connect` stores the transport's address in a service that each send looks up, so it has
 * to run first. Transaction ids are drawn separately, and the caller hands one in with its send.
 */
#include "shell/link/native_bridge.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/core/services.h"
#include "shell/core/loom.h"

namespace corvane::NativeBridge {
namespace {

struct Connection {
  HostTransport* transport = nullptr;
};

HostTransport& Transport() {
  HostTransport* transport = Service<Connection>().transport;
  if (!transport) Fail("No host is connected");
  return *transport;
}

/// Holds nothing of the module but the queue's inbox, so it is safe on any thread at any time.
HostCallback OnMainThread(ResultHandler handler) {
  // The poster is fetched here, on the sending thread, and copied into the callback, so the host's
  // thread never looks up a service. The handler is a plain function pointer, and a null one drops
  // the answer.
  return [poster = Loom::GetPoster(), handler](int code, std::string trans, std::string text) {
    if (!handler) return;
    poster.Post([handler, code, trans = std::move(trans), text = std::move(text)] {
      handler(code, trans, text);
    });
  };
}

}  // namespace

void Connect(HostTransport& transport) { Service<Connection>().transport = &transport; }

void SendMessageToNative(std::string_view param, std::string_view trans,
                         OnMessageCallBack resultHandler) {
  Transport().SendMessageToNative(param, trans, OnMainThread(resultHandler));
}

bool SendRequestToNative(std::string_view param, std::string_view api, std::string_view trans,
                         OnResponseCallBack resultHandler) {
  return Transport().SendRequestToNative(param, api, trans, OnMainThread(resultHandler));
}

void SendReportToNative(int type, std::string_view jsonString) {
  Transport().SendReportToNative(type, jsonString);
}

std::string NewTransactionId(int low, int high) {
  // The test accepts the first id tried, so there is a value to dereference as long as `low` is
  // not above `high`.
  return *FreeTransactionId(low, high, [](const std::string&) { return true; });
}

std::optional<std::string> FreeTransactionId(
    int low, int high, const std::function<bool(const std::string&)>& isFree) {
  IdSource& source = Service<IdSource>();
  const std::string milliseconds = source.clock();
  const int count = high - low + 1;
  const int draw = std::uniform_int_distribution(low, high)(source.random);
  for (int step = 0; step < count; ++step) {
    // Wraps within the range: from 0 to 999 with a draw of 998, the numbers tried are 998, 999, 0,
    // 1 and so on, each once.
    std::string trans = milliseconds + std::to_string(low + (draw - low + step) % count);
    if (isFree(trans)) return trans;
  }
  return std::nullopt;
}

}  // namespace corvane::NativeBridge

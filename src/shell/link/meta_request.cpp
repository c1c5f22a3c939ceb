#include "shell/link/meta_request.h"

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "engine/core/guarded.h"
#include "engine/core/services.h"
#include "engine/io/digest.h"
#include "shell/core/loom.h"
#include "shell/core/meta_log.h"
#include "shell/link/native_bridge.h"

namespace corvane {
namespace {

constexpr int kSuccess = 200;

WebError Logged(WebError error) {
  MetaLog::LogError("sendRequest error" + error.errorDescript);
  return error;
}

/// The reply stands, and the log still shows the host that its back-end sent what does not read,
/// as it does for a reply that fails.
void LogSkipped(std::string_view api, const Skipped& skipped) {
  for (const std::string& what : skipped) {
    MetaLog::Log(fmt::format("The reply of {} stands without its unreadable {}", api, what),
                 LogType::Warning);
  }
}

}  // namespace

struct MetaRequest::PendingTable {
  /// How many ids of failed sends are kept from being drawn again. An id begins with the
  /// millisecond of its draw, so only a draw in that same millisecond, or after the clock was set
  /// back, can repeat one: far fewer sends than this fail within one millisecond.
  static constexpr size_t kFailedIdCount = 500;

  std::map<std::string, Pending> requestCBList;
  /// The ids of the latest failed sends, oldest first, and the same as a set. The host may still
  /// answer under one, and that answer must find no request.
  std::deque<std::string> failedOrder;
  std::set<std::string> failedIds;

  bool IsFree(const std::string& trans) const {
    return !requestCBList.contains(trans) && !failedIds.contains(trans);
  }

  /// The first form of id, else the second, searched from its draw on; none when every id of the
  /// second form under the clock's reading is taken.
  std::optional<std::string> NewId() const {
    const auto isFree = [this](const std::string& trans) { return IsFree(trans); };
    std::string first = NativeBridge::NewTransactionId();
    if (IsFree(first)) return first;
    return NativeBridge::FreeTransactionId(-10000, -1, isFree);
  }

  void Failed(const std::string& trans) {
    failedIds.insert(trans);
    failedOrder.push_back(trans);
    if (failedOrder.size() <= kFailedIdCount) return;
    failedIds.erase(failedOrder.front());
    failedOrder.pop_front();
  }
};

void MetaRequest::Send(const Json& queryParam, Pending request) {
  PendingTable& table = Service<PendingTable>();
  const std::optional<std::string> trans = table.NewId();
  bool sent = false;
  if (trans) {
    RunGuarded(request.api, [&] {
      sent = NativeBridge::SendRequestToNative(WriteJson(queryParam), request.api, *trans,
                                               &OnReceiveResponse);
    });
  } else {
    MetaLog::Log(fmt::format("No transaction id is free for {}", request.api), LogType::Warning);
  }
  // Replies pass through the queue, so none can come before this.
  if (sent) {
    table.requestCBList.emplace(*trans, std::move(request));
    return;
  }
  // Its id never enters the table and is not drawn again for a while, so what the host may still
  // answer under it is dropped.
  if (trans) table.Failed(*trans);
  Loom::QueueOnMainThread(
      [request = std::move(request)] { request.Route(WebError::SendError, "null"); });
}

Json MetaRequest::WithImage(Json queryParam, ByteSpan bytes) {
  queryParam["imageBytes"] = EncodeBase64(AsText(bytes));
  return queryParam;
}

void MetaRequest::OnReceiveResponse(int resultCode, const std::string& trans,
                                    const std::string& json) {
  const auto entry = Service<PendingTable>().requestCBList.extract(trans);
  if (entry) entry.mapped().Route(resultCode, json);
}

void MetaRequest::Pending::Route(int resultCode, std::string_view json) const {
  std::shared_ptr<void> record;
  const std::optional<WebError> error = Read(resultCode, json, record);
  RunGuarded(api, [&] { responseCB(record, error); });
  if (error && errorAction) errorAction(*error);
}

std::optional<WebError> MetaRequest::Pending::Read(int resultCode, std::string_view json,
                                                   std::shared_ptr<void>& record) const {
  if (resultCode != kSuccess) return Logged({resultCode, "native request error" + api});
  try {
    const Json reply = ParseJson(json);
    if (!reply.is_object()) Fail("not a JSON object");
    const int status = reply.contains("status") ? JsonToInt(reply["status"]) : kSuccess;
    if (status != kSuccess) return WebError{status, "request success, but status != 200"};
    Skipped skipped;
    record =
        convert(praseFromData && reply.contains("data") ? reply["data"] : reply, reply, skipped);
    LogSkipped(api, skipped);
    return std::nullopt;
  } catch (const Error& fault) {
    MetaLog::Log(fmt::format("The reply of {} is unreadable: {}", api, fault.what()),
                 LogType::Warning);
    return Logged({WebError::ResponseParseError, fmt::format("{} parse error", recordName)});
  }
}

}  // namespace corvane

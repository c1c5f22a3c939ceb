#include "shell/link/meta_request.h"

#include <map>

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

}  // namespace

struct MetaRequest::PendingTable {
  std::map<std::string, Pending> requestCBList;
};

void MetaRequest::Send(const Json& queryParam, Pending request) {
  auto& pending = Service<PendingTable>().requestCBList;
  std::string trans = NativeBridge::NewTransactionId();
  while (pending.contains(trans)) trans = NativeBridge::NewTransactionId(-10000, -1);
  bool sent = false;
  RunGuarded(request.api, [&] {
    sent = NativeBridge::SendRequestToNative(WriteJson(queryParam), request.api, trans,
                                             &OnReceiveResponse);
  });
  // Replies pass through the queue, so none can come before this.
  if (sent) {
    pending.emplace(std::move(trans), std::move(request));
    return;
  }
  // Its id never enters the table, so what the host may still answer under it is dropped.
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
    record = convert(praseFromData && reply.contains("data") ? reply["data"] : reply, reply);
    return std::nullopt;
  } catch (const Error& fault) {
    MetaLog::Log(fmt::format("The reply of {} is unreadable: {}", api, fault.what()),
                 LogType::Warning);
    return Logged({WebError::ResponseParseError, fmt::format("{} parse error", recordName)});
  }
}

}  // namespace corvane

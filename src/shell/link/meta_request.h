#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/json_record.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "shell/link/web_error.h"

namespace corvane {

/// A reply record that derives from this also gets the whole reply.
struct BaseResponse {
  Json responseObject;
};

/// Relays back-end requests through the host and routes their replies. There is no time-out and no
/// retry: a request that the host never answers never calls back. One that the host could not take
/// has failed, and calls back with a `WebError::SendError` in a later step of the main-thread
/// queue, never from inside the send; its id is kept from later requests while it is among the
/// latest 500 failed ones, so that what the host still answers under it reaches nobody. A request
/// for which no id is free fails in the same way. Main thread only.
class MetaRequest {
 public:
  /// `queryParam` is an object of texts, or null for none. The record is read from the reply's
  /// "data" member when `praseFromData` is set and there is one, else from the whole reply. The
  /// host chooses the server, so `isAbsolutePath` has no effect.
  template <JsonRecord T>
  void sendRequest(const Json& queryParam, std::string_view api, WebCallback<T> responseCB,
                   [[maybe_unused]] bool isAbsolutePath = false, bool praseFromData = true) {
    Send(queryParam, {std::string(api), T::kRecordName, praseFromData, &Convert<T>,
                      [responseCB = std::move(responseCB)](const auto& record, const auto& error) {
                        if (responseCB) responseCB(std::static_pointer_cast<T>(record), error);
                      },
                      requestErrorAction});
  }

  /// Sends a picture. Every upload goes out under the api "uploadImage", whatever `api` says.
  template <JsonRecord T>
  void Upload(Json queryParam, ByteSpan bytes, [[maybe_unused]] std::string_view api,
              WebCallback<T> responseCB, bool isAbsolutePath = false) {
    sendRequest<T>(WithImage(std::move(queryParam), bytes), "uploadImage", std::move(responseCB),
                   isAbsolutePath);
  }

  /// Routes a reply to its request. One whose id is not pending is dropped.
  static void OnReceiveResponse(int resultCode, const std::string& trans, const std::string& json);

  /// Sees every failure, after the request's own callback.
  std::function<void(const WebError&)> requestErrorAction;

 private:
  struct Pending {
    std::string api;
    std::string_view recordName;
    bool praseFromData;
    std::shared_ptr<void> (*convert)(const Json& payload, const Json& reply, Skipped& skipped);
    WebCallback<void> responseCB;
    std::function<void(const WebError&)> errorAction;

    /// Hands the reply, or why there is none, to the callback and the error action.
    void Route(int resultCode, std::string_view json) const;
    /// Sets `record`, or says why not.
    std::optional<WebError> Read(int resultCode, std::string_view json,
                                 std::shared_ptr<void>& record) const;
  };
  struct PendingTable;

  /// `skipped` gets what the record's `Lenient` members leave out.
  template <class T>
  static std::shared_ptr<void> Convert(const Json& payload, [[maybe_unused]] const Json& reply,
                                       [[maybe_unused]] Skipped& skipped) {
    // A record without members accepts any payload.
    if constexpr (std::is_empty_v<T>) return payload.is_null() ? nullptr : std::make_shared<T>();
    const std::shared_ptr<T> record = ReadRecord<T>(payload, &skipped);
    if constexpr (std::is_base_of_v<BaseResponse, T>) {
      if (record) record->responseObject = reply;
    }
    return record;
  }

  static void Send(const Json& queryParam, Pending request);
  static Json WithImage(Json queryParam, ByteSpan bytes);
};

}  // namespace corvane

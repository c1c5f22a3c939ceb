#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

/// Names and values, sent in their order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// A GET, or a POST when it has a `form` or a `body`. Only a GET follows redirects.
struct HttpRequest {
  std::string url;  ///< http or https; certificates are verified.
  HttpFields headers;
  std::optional<HttpFields> form;  ///< Sent as multipart/form-data.
  std::optional<std::string> body;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);  ///< For the whole exchange.
  std::size_t maxResponseSize = std::size_t{64} << 20;
};

struct HttpResponse {
  int status = 0;  ///< 0 when no whole response came.
  std::string body;
  std::string error;  ///< Empty exactly when the status is 200 to 299.

  bool Succeeded() const { return error.empty(); }
};

/// Runs HTTP exchanges side by side without blocking: a service, which the engine polls every
/// frame. It takes no resources before the first request and no time while idle.
class HttpClient {
 public:
  using OnResponse = std::function<void(HttpResponse)>;
  using OnProgress = std::function<void(std::size_t receivedBytes)>;

  HttpClient();
  /// Drops what is in flight, without callbacks.
  ~HttpClient();

  /// `onResponse` is called exactly once, from a later `Deliver`, also for a request that is
  /// refused.
  void Send(HttpRequest request, OnResponse onResponse, OnProgress onProgress = {});

  /// Moves the exchanges on and makes the callbacks that are due, in the order of sending.
  void Deliver();

  /// Whether some `onResponse` is still to be called.
  bool Busy() const { return !exchanges_.empty(); }

  /// Blocks until every exchange has ended, so that the next `Deliver` reports them all.
  void Wait();

 private:
  class Session;
  struct Exchange;

  std::unique_ptr<Session> session_;
  std::vector<std::unique_ptr<Exchange>> exchanges_;
};

/// `path` with every byte but letters, digits and "/-._~" percent-encoded.
std::string EscapeUrlPath(std::string_view path);

}  // namespace corvane

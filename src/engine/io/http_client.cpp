#include "engine/io/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>

#include "engine/core/guarded.h"

namespace corvane {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr long kConnectionsPerHost = 6;
constexpr int kWaitSliceMilliseconds = 100;

/// Whether `text` would end a header line or a C string early.
bool HasBreak(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

}  // namespace

struct HttpClient::Exchange {
  HttpRequest request;
  OnResponse onResponse;
  OnProgress onProgress;
  HttpResponse response;
  std::size_t reportedBytes = 0;
  bool ended = false;
  std::array<char, CURL_ERROR_SIZE> errorText = {};
  curl_slist* headers = nullptr;
  curl_mime* form = nullptr;
  CURL* handle = curl_easy_init();

  ~Exchange() {
    curl_easy_cleanup(handle);
    curl_mime_free(form);
    curl_slist_free_all(headers);
  }

  /// Why the request cannot be sent; empty when it can.
  std::string Refusal() const {
    if (HasBreak(request.url) || !(curl_strnequal(request.url.c_str(), "http://", 7) ||
                                   curl_strnequal(request.url.c_str(), "https://", 8))) {
      return "not an http or https address";
    }
    for (const auto& [name, value] : request.headers) {
      if (HasBreak(name) || HasBreak(value)) return fmt::format("bad header '{}'", name);
    }
    return handle ? "" : "out of memory";
  }

  void Configure() {
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request.form || request.body ? 0L : 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText.data());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    AddHeaders();
    AddContent();
  }

  void AddHeaders() {
    for (const auto& [name, value] : request.headers) {
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  }

  void AddContent() {
    if (request.form) {
      form = curl_mime_init(handle);
      for (const auto& [name, value] : *request.form) {
        curl_mimepart* part = curl_mime_addpart(form);
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
      }
      curl_easy_setopt(handle, CURLOPT_MIMEPOST, form);
    } else if (request.body) {
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body->size()));
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    }
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& exchange = *static_cast<Exchange*>(context);
    if (exchange.response.body.size() + count > exchange.request.maxResponseSize) return 0;
    exchange.response.body.append(bytes, count);
    return count;
  }

  void End(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) {
      return Abort(fmt::format("the response exceeds {} bytes", request.maxResponseSize));
    }
    if (result != CURLE_OK)
      return Abort(errorText[0] ? errorText.data() : curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (status / 100 != 2) response.error = fmt::format("HTTP status {}", status);
    ended = true;
  }

  void Abort(std::string reason) {
    response = {.error = std::move(reason)};
    ended = true;
  }

  void ReportProgress() {
    if (!onProgress || response.body.size() <= reportedBytes) return;
    reportedBytes = response.body.size();
    RunGuarded("HTTP callback", [&] { onProgress(reportedBytes); });
  }
};

/// The library's state and its pool of connections.
class HttpClient::Session {
 public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Start(Exchange& exchange) {
    if (std::string refusal = exchange.Refusal(); !refusal.empty()) {
      return exchange.Abort(std::move(refusal));
    }
    exchange.Configure();
    const CURLMcode result = curl_multi_add_handle(multi_, exchange.handle);
    if (result != CURLM_OK) exchange.Abort(curl_multi_strerror(result));
  }

  /// Whether an exchange is still running afterwards.
  bool Advance() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      Exchange* exchange = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
      exchange->End(message->data.result);
      curl_multi_remove_handle(multi_, exchange->handle);
    }
    return running > 0;
  }

  void WaitForActivity() { curl_multi_poll(multi_, nullptr, 0, kWaitSliceMilliseconds, nullptr); }

 private:
  CURLM* multi_ = nullptr;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, OnResponse onResponse, OnProgress onProgress) {
  if (!session_) session_ = std::make_unique<Session>();
  Exchange& exchange = *exchanges_.emplace_back(std::make_unique<Exchange>());
  exchange.request = std::move(request);
  exchange.onResponse = std::move(onResponse);
  exchange.onProgress = std::move(onProgress);
  session_->Start(exchange);
}

void HttpClient::Deliver() {
  if (!Busy()) return;
  session_->Advance();
  // Callbacks may send; those exchanges join at the end and wait for the next poll.
  for (std::size_t at = 0, left = exchanges_.size(); left > 0; --left) {
    exchanges_[at]->ReportProgress();
    if (!exchanges_[at]->ended) {
      ++at;
      continue;
    }
    const std::unique_ptr<Exchange> ended = std::move(exchanges_[at]);
    exchanges_.erase(exchanges_.begin() + static_cast<std::ptrdiff_t>(at));
    RunGuarded("HTTP callback", [&] { ended->onResponse(std::move(ended->response)); });
  }
}

void HttpClient::Wait() {
  while (Busy() && session_->Advance()) session_->WaitForActivity();
}

std::string EscapeUrlPath(std::string_view path) {
  std::string escaped;
  for (const char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("/-._~").find(c) != path.npos;
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace corvane

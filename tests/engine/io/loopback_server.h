#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace corvane {

/// Answers every GET and POST on a free loopback port with `handler`, from other threads.
class LoopbackServer {
 public:
  explicit LoopbackServer(const httplib::Server::Handler& handler) {
    server_.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() { server_.stop(); }

  std::string Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

  /// Promises all of `content`, sends half of it and hangs up.
  static void DropHalfway(httplib::Response& response, const std::string& content) {
    response.set_content_provider(content.size(), "application/octet-stream",
                                  [content](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(content.data(), content.size() / 2);
                                    return false;
                                  });
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::jthread thread_;
};

}  // namespace corvane

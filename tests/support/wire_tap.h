#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string>
#include <thread>

#include "engine/core/error.h"

namespace corvane {

/// Takes one multipart request on a loopback port, byte for byte, and hangs up. A server library
/// would sort its headers and fields.
class WireTap {
 public:
  WireTap() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
      Fail("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Record(); });
  }
  ~WireTap() {
    Stop();
    close(listener_);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  /// Stops listening, and gives what came.
  const std::string& Request() {
    Stop();
    return request_;
  }

 private:
  void Record() {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    std::array<char, 4096> chunk{};
    while (!request_.ends_with("--\r\n")) {
      const ssize_t count = read(connection, chunk.data(), chunk.size());
      if (count <= 0) break;
      request_.append(chunk.data(), static_cast<size_t>(count));
    }
    close(connection);
  }

  void Stop() {
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
  }

  int listener_;
  int port_ = 0;
  std::string request_;
  std::thread thread_;
};

}  // namespace corvane

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace corvane::devhost {

struct WebRequest {
  bool isPost = false;
  std::string path;
  std::map<std::string, std::string, std::less<>> headers;  ///< Names in lower case.
  std::map<std::string, std::string, std::less<>> fields;   ///< Of a multipart form.
};

struct Reply {
  int code = 200;
  std::string body;
};

/// HTTP on a free loopback port, answered on threads of its own.
class WebServer {
 public:
  explicit WebServer(std::function<Reply(const WebRequest&)> handler);
  ~WebServer();

  /// Without a trailing slash.
  const std::string& Url() const { return url_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string url_;
  std::jthread thread_;
};

}  // namespace corvane::devhost

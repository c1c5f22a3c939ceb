#include "backend/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <cctype>

#include "engine/core/error.h"

namespace corvane::devhost {
namespace {

WebRequest Convert(const httplib::Request& from) {
  WebRequest request{from.method == "POST", from.path, {}, {}};
  for (const auto& [name, value] : from.headers) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    request.headers[lower] = value;
  }
  for (const auto& [name, part] : from.files) request.fields[name] = part.content;
  return request;
}

const char* ContentType(const std::string& path) {
  if (path.ends_with(".png")) return "image/png";
  return path.ends_with(".html") ? "text/html" : "application/octet-stream";
}

}  // namespace

WebServer::WebServer(std::function<Reply(const WebRequest&)> handler)
    : server_(std::make_unique<httplib::Server>()) {
  const auto serve = [handler = std::move(handler)](const httplib::Request& request,
                                                    httplib::Response& response) {
    const Reply reply = handler(Convert(request));
    response.status = reply.code;
    response.set_content(reply.body, ContentType(request.path));
  };
  server_->Get(".*", serve).Post(".*", serve);
  // An idle connection would hold a thread, and with it the shutdown.
  server_->set_keep_alive_max_count(1).set_tcp_nodelay(true);
  server_->new_task_queue = [] { return new httplib::ThreadPool(3); };

  const int port = server_->bind_to_any_port("127.0.0.1");
  if (port < 0) Fail("the development back-end found no free loopback port");
  url_ = fmt::format("http://127.0.0.1:{}", port);
  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() { server_->stop(); }

}  // namespace corvane::devhost

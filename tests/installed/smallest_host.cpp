// Starts the installed module on the installed pack, and succeeds when it becomes ready.

#include <corvane/corvane.h>

#include <iostream>
#include <string>

namespace api = corvane::api;

// The least a host has to provide: it watches for one message and turns down requests, so becoming
// ready must not depend on a back-end.
struct Host : api::Bridge {
  void SendMessageToNative(const std::string& json, const std::string&, api::Callback) override {
    if (json == R"({"messageType":"6"})") ready = true;
  }
  void SendRequestToNative(const std::string&, const std::string&, const std::string& trans,
                           api::Callback callback) override {
    // Answers at once, inside the call, with the id of the request.
    callback(503, trans, "");
  }
  void SendReportToNative(int, const std::string&) override {}

  bool ready = false;
};

int main() {
  Host host;
  std::string error;
  // Declared after the host, so the module is destroyed first and its bridge outlives it.
  const auto module = api::Module::Start({.contentFolder = CONTENT_DIR,
                                          .dataFolder = "data",
                                          .resourceMode = api::ResourceMode::Package,
                                          .headless = true,
                                          .lockstep = true},
                                         host, error);
  // A failed start gives no module: the loop is skipped, the error is printed and the exit code is
  // 1.
  for (int frame = 0; module && frame < 10; ++frame) module->Frame(1. / 60);
  std::cerr << error;
  return host.ready ? 0 : 1;
}

#pragma once

#include <string>
#include <vector>

#include "data/data_components.h"
#include "engine/core/json.h"
#include "shell/core/shell_test.h"
#include "shell/link/link_components.h"

namespace corvane {

/// A host that keeps what it is sent, and answers nothing by itself.
struct RecordingHost : HostTransport {
  struct Call {
    std::string json, trans, api;
    HostCallback callback;

    void Reply(const std::string& body, int code = 200) const { callback(code, trans, body); }
  };

  void SendMessageToNative(std::string_view json, std::string_view trans,
                           HostCallback callback) override {
    messages.push_back({std::string(json), std::string(trans), "", callback});
    push = callback;
  }
  bool SendRequestToNative(std::string_view json, std::string_view api, std::string_view trans,
                           HostCallback callback) override {
    requests.push_back({std::string(json), std::string(trans), std::string(api), callback});
    if (broken) Fail("the host is broken");
    return !refuses;
  }
  void SendReportToNative(int type, std::string_view json) override {
    reports.push_back(fmt::format("{} {}", type, json));
  }

  std::vector<Call> messages, requests;
  std::vector<std::string> reports;
  HostCallback push;     ///< The latest message callback.
  bool broken = false;   ///< Makes requests throw.
  bool refuses = false;  ///< Makes requests say that they were not taken.
};

/// The floors up to the host link.
class LinkTest : public ShellTest {
 protected:
  /// Runs the first frame as well.
  void StartLink(FrameworkSettings settings = {}) {
    SceneObject& framework = StartCore(std::move(settings));
    RegisterDataComponents(framework);
    RegisterLinkComponents(framework, host,
                           [this](const std::string& tip) { tips.push_back(tip); });
    Step();
  }

  /// A host message, and the frame that handles it.
  void Receive(const std::string& text, const std::string& trans = {}) {
    host.push(0, trans, text);
    Step();
  }

  RecordingHost host;
  std::vector<std::string> tips;
};

}  // namespace corvane

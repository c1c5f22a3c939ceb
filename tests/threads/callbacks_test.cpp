// Host threads that call back while the module runs. These tests also run under the thread
// sanitizer.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "corvane/corvane.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "shell/core/user_account.h"
#include "support/paths.h"

namespace corvane {
namespace {

/// Keeps every callback that it is given, and calls each again and again on threads of its own: a
/// message's with the number of its run as the balance, a request's with an empty success.
class RestlessHost : public api::Bridge {
 public:
  RestlessHost() {
    for (std::jthread& caller : callers_) {
      caller = std::jthread([this](std::stop_token stop) {
        for (size_t turn = 0; !stop.stop_requested(); ++turn) {
          if (const auto call = Pick(turn); call && allowance-- > 0) call();
          std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
      });
    }
  }

  void SendMessageToNative(const std::string&, const std::string&,
                           api::Callback callback) override {
    toModule = callback;
    if (std::exchange(keptRun_, run) == run) return;
    Keep(std::bind(callback, 0, "", fmt::format(R"({{"messageType":"4","coin":"{}"}})", run)));
  }
  void SendRequestToNative(const std::string&, const std::string&, const std::string& trans,
                           api::Callback callback) override {
    Keep(std::bind(callback, 200, trans, R"({"status":200,"data":{}})"));
  }
  void SendReportToNative(int, const std::string&) override {}

  /// Under a sanitizer, calls without a limit would come faster than frames can handle them.
  void RunFrame(api::Module& module) {
    allowance = 24;
    module.Frame(0.01, false);
  }

  std::atomic<int> allowance = 0;
  int run = 0;
  api::Callback toModule;

 private:
  void Keep(std::function<void()> call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }

  std::function<void()> Pick(size_t turn) {
    const std::lock_guard lock(mutex_);
    return calls_.empty() ? nullptr : calls_[turn % calls_.size()];
  }

  int keptRun_ = 0;
  std::mutex mutex_;
  std::vector<std::function<void()>> calls_;
  std::jthread callers_[6];
};

TEST(HostThreads, CallbacksReachOnlyTheirOwnRunWhileTheModuleStartsLoadsAndStops) {
  const TempFolder data;
  RestlessHost host;
  for (host.run = 1; host.run <= 8; ++host.run) {
    std::string error;
    const auto module = api::Module::Start(
        {.contentFolder = ContentFolder(), .dataFolder = data.Path()}, host, error);
    ASSERT_TRUE(module) << error;
    Service<Console>().sink = nullptr;
    while (SignedInUser().coinNumber() != host.run) host.RunFrame(*module);

    // The runs end at different moments on the way into a scene, the last with a dressed avatar.
    host.toModule(0, "", R"({"messageType":"3","scene":"3"})");
    const auto isOver = [&](int frame) {
      return host.run < 8 ? frame == (1 << host.run) - 2 : module->Inspect().entities.size() > 5;
    };
    for (int frame = 0; !isOver(frame); ++frame) {
      host.RunFrame(*module);
      ASSERT_EQ(SignedInUser().coinNumber(), host.run);
    }
    host.allowance = 1'000'000;  // All through the stop and the next start.
  }
}

}  // namespace
}  // namespace corvane

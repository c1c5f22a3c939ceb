#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/io/key_value_store.h"
#include "shell/core/user_account.h"
#include "support/flow_test.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

using testing::HasSubstr;
using EmbeddingTest = FlowTest;

struct SilentBridge : api::Bridge {
  void SendMessageToNative(const std::string&, const std::string&, api::Callback given) override {
    callback = std::move(given);
  }
  void SendRequestToNative(const std::string&, const std::string&, const std::string&,
                           api::Callback) override {}
  void SendReportToNative(int, const std::string&) override {}

  api::Callback callback;
};

TEST_F(EmbeddingTest, ARefusedStartSaysWhyAndHarmsNothing) {
  const TempFolder folder;
  SilentBridge bridge;
  const auto refusal = [&](const std::string& content, const std::string& data) {
    std::string error;
    EXPECT_FALSE(api::Module::Start(
        {.contentFolder = content, .dataFolder = data, .headless = true}, bridge, error));
    return error;
  };
  EXPECT_THAT(refusal(folder.Path(), folder.Path()), HasSubstr(folder.Path().string()));
  EXPECT_THAT(refusal(ContentFolder(), ""), HasSubstr("data folder"));

  Start();
  EXPECT_THAT(refusal(ContentFolder(), folder.Path()), HasSubstr("already running"));
  EXPECT_EQ(Screenshot().Width(), 540);
}

TEST_F(EmbeddingTest, CallbacksFromManyThreadsOutliveEachRun) {
  const TempFolder data;
  SilentBridge bridge;
  std::vector<std::jthread> callers;
  for (int run = 1; run <= 3; ++run) {
    std::string error;
    const auto module = api::Module::Start(
        {.contentFolder = ContentFolder(), .dataFolder = data.Path()}, bridge, error);
    ASSERT_TRUE(module) << error;
    Service<Console>().sink = nullptr;
    module->Frame(0.01, false);
    const std::string message = devhost::CoinMessage(run).dump();
    for (int i = 0; i < 2; ++i) {
      callers.emplace_back([callback = bridge.callback, message](std::stop_token stop) {
        do {
          callback(0, "", message);
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        } while (!stop.stop_requested());
      });
    }
    while (SignedInUser().coinNumber() == 0) module->Frame(0.01, false);
    for (int frame = 0; frame < 20; ++frame) {
      module->Frame(0.01, false);
      ASSERT_EQ(SignedInUser().coinNumber(), run);
    }
  }
}

TEST_F(EmbeddingTest, ThePictureSurvivesAPauseThatLosesTheContext) {
  Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
  const Image before = Screenshot();
  host().module().SetPaused(true);
  host().module().ContextReplaced();
  host().module().SetPaused(false);
  EXPECT_TRUE(Screenshot() == before);
}

TEST_F(EmbeddingTest, APauseStoresWhatAKillWouldLose) {
  Start();
  host().module().SetPaused(true);
  const KeyValueStore onDisk(host().dataFolder() / "Preferences.db");
  EXPECT_EQ(onDisk.GetString("kUser_uid"), "1001");
}

TEST_F(EmbeddingTest, TouchesLandWhereWidgetsAreReportedAfterAResize) {
  Start();
  host().module().Resize(360, 840);
  bool confirmed = false;
  const auto dialog = std::make_shared<DialogFormData>();
  dialog->TxtConfirmButton = "Yes";
  dialog->ComfirmAction = [&] { confirmed = true; };
  MetaCommon::ShowDialog(dialog);
  StepUntilWidget("Yes");
  StepSeconds(0.3);
  EXPECT_EQ(Screenshot("dialog").Height(), 840);
  Tap("Yes");
  EXPECT_TRUE(confirmed);
}

}  // namespace
}  // namespace corvane

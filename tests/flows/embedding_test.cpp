#include <string>

#include "engine/io/key_value_store.h"
#include "shell/core/user_account.h"
#include "shell/link/web_service.h"
#include "support/flow_test.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using EmbeddingTest = FlowTest;

struct SilentBridge : api::Bridge {
  void SendMessageToNative(const std::string&, const std::string&, api::Callback) override {}
  void SendRequestToNative(const std::string&, const std::string&, const std::string&,
                           api::Callback) override {}
  void SendReportToNative(int, const std::string&) override {}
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

TEST_F(EmbeddingTest, ATokenRejectedWhileAQuitUnloadsOrAfterItOnlySignsTheUserOut) {
  Start();
  for (const int code : {402, 410, 444}) {
    for (const bool answered : {false, true}) {
      const std::string trace = fmt::format("{} {}", code, answered ? "after" : "during");
      Send(devhost::UserMessage(SampleUser("1001"), 3, "US"));
      Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
      host().Hold({"getConfigs"});
      WebService::ShareInstence().FetchShopPanel({});
      AwaitHeld("getConfigs");
      sent.clear();

      // Without a frame between them, the reply comes right after the quit has begun to unload.
      Send(devhost::QuitMessage(), "bye");
      if (answered) StepUntilProcedure("ProcedureEmpty");
      FailRequest("getConfigs", code);
      host().Hold({});
      StepSeconds(1);

      EXPECT_EQ(State().procedure, "ProcedureEmpty") << trace;
      EXPECT_THAT(State().forms, ElementsAre("TransitionForm")) << trace;
      EXPECT_THAT(Messages(devhost::outgoing::kUnloaded), testing::SizeIs(1)) << trace;
      EXPECT_EQ(SignedInUser().uid(), "") << trace;
    }
  }
}

TEST_F(EmbeddingTest, APauseStoresWhatAKillWouldLose) {
  Start();
  host().module().SetPaused(true);
  const KeyValueStore onDisk(host().dataFolder() / "Preferences.db");
  EXPECT_EQ(onDisk.GetString("kUser_uid"), "1001");
}

TEST_F(EmbeddingTest, TouchesLandWhereWidgetsAreReportedAfterAResizeAndBadOnesAreRefused) {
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
  for (const int unknown : {4, -1}) {
    host().module().Touch(0, static_cast<api::TouchAction>(unknown), 180, 420);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr(fmt::format("action {}", unknown))));
  }
  Tap("Yes");
  EXPECT_TRUE(confirmed);
}

}  // namespace
}  // namespace corvane

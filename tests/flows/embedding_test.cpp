#include <string>

#include "engine/io/key_value_store.h"
#include "shell/core/user_account.h"
#include "shell/link/web_service.h"
#include "support/flow_test.h"
#include "support/silent_bridge.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using EmbeddingTest = FlowTest;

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

// The app's bridge does its part of a call and then throws: the step that made the call goes on.
TEST_F(EmbeddingTest, WhatTheBridgeThrowsIsReportedAndTheSenderGoesOn) {
  const auto sceneLoaded = [](const Sent& call) {
    return call.kind == Sent::Kind::Message && call.type == devhost::outgoing::kSceneLoaded;
  };
  const auto anyReport = [](const Sent& call) { return call.kind == Sent::Kind::Report; };
  const auto isSaved = [this] { return Find("SaveButton").text == "Saved"; };
  const struct {
    const char* method;
    std::function<bool(const Sent&)> breaks;
    bool everyTime;  // Its own error reports included.
    Json scene;
    const char* procedure;
    std::function<bool()> goesOn;
  } cases[] = {
      {"SendMessageToNative", sceneLoaded, false, devhost::LiveMessage(), "ProcedureLiveBroadcast",
       [this] { return HasForm("LiveBoardcastForm") && !HasForm("LoadResBaseForm"); }},
      {"SendMessageToNative", sceneLoaded, false,
       devhost::GiftSceneMessage(95071, SampleUser("1002"), SampleUser("1001")),
       "ProcedureLiveGift", [this] { return HasForm("LiveGiftForm"); }},
      {"SendRequestToNative",
       [](const Sent& call) { return call.api.ends_with("color_card_list"); }, false,
       devhost::EditorMessage(), "ProcedurePinch", [this] { return Shows("ItemCell"); }},
      {"SendReportToNative",
       [](const Sent& call) {
         return call.kind == Sent::Kind::Report && Contains(call.json, "dressup");
       },
       false, devhost::EditorMessage(), "ProcedurePinch", isSaved},
      {"SendReportToNative", anyReport, true, devhost::EditorMessage(), "ProcedurePinch", isSaved},
  };
  Start();
  Tolerate("the app is broken");
  const auto record = host().onSent;
  for (const auto& [method, breaks, everyTime, scene, procedure, goesOn] : cases) {
    bool broken = false;
    host().onSent = [&](const Sent& call) {
      record(call);
      if (!breaks(call) || (broken && !everyTime)) return;
      broken = true;
      if (call.kind == Sent::Kind::Request) {
        host().Answer(call.trans, backend().Answer(call.api, call.json));
      }
      Fail("the app is broken");
    };
    sent.clear();
    Send(scene);
    StepUntilProcedure(procedure);
    StepSeconds(2);

    EXPECT_TRUE(broken) << method << " in " << procedure;
    EXPECT_TRUE(goesOn()) << method << " in " << procedure;
    const std::vector<Json> errors = Reports(2);
    ASSERT_FALSE(errors.empty()) << method << " in " << procedure;
    EXPECT_EQ(errors[0], Json({{"condition", "the app is broken"},
                               {"stackTrace", fmt::format("the app's {}", method)}}));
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

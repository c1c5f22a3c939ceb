/*
 * Drives the module through the interface that an app embeds it by: starting, pausing, resizing,
 * touches, messages and the callbacks of the bridge. The tests put it where the app misbehaves or
 * the timing is awkward, then look at what the host was sent, at the console and at the state that
 * the module reports. The log of sent calls and the console gather across a test, so the tests
 * that loop empty what they judge in each round. A second start is refused while a module runs, so
 * the refusals about folders come before Start().
 */
#include <functional>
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
  // An empty folder stands in for the content, so the error has to name the path that was given.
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
  // Both folders would do this time, which leaves the running module as the reason to refuse. The
  // screenshot then shows that this module still draws at its own width.
  EXPECT_THAT(refusal(ContentFolder(), folder.Path()), HasSubstr("already running"));
  EXPECT_EQ(Screenshot().Width(), 540);
}

TEST_F(EmbeddingTest, ATokenRejectedWhileAQuitUnloadsOrAfterItOnlySignsTheUserOut) {
  Start();
  for (const int code : {402, 410, 444}) {
    for (const bool answered : {false, true}) {
      const std::string trace = fmt::format("{} {}", code, answered ? "after" : "during");
      // Signs in again, because the round before ended with the user signed out and the procedure
      // empty.
      Send(devhost::UserMessage(SampleUser("1001"), 3, "US"));
      Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
      // Held before the fetch, so that the reply cannot come until FailRequest gives it.
      host().Hold({"getConfigs"});
      WebService::ShareInstence().FetchShopPanel({});
      AwaitHeld("getConfigs");
      // The count of unloaded messages below is for this round alone.
      sent.clear();

      // Without a frame between them, the reply comes right after the quit has begun to unload.
      Send(devhost::QuitMessage(), "bye");
      if (answered) StepUntilProcedure("ProcedureEmpty");
      FailRequest("getConfigs", code);
      host().Hold({});
      StepSeconds(1);

      EXPECT_EQ(State().procedure, "ProcedureEmpty") << trace;
      EXPECT_THAT(State().forms, ElementsAre("TransitionForm")) << trace;
      // One message, though both the quit and the rejected token could have led to an unload.
      EXPECT_THAT(Messages(devhost::outgoing::kUnloaded), testing::SizeIs(1)) << trace;
      EXPECT_EQ(SignedInUser().uid(), "") << trace;
    }
  }
}

// The app's bridge does its part of a call and then throws, be it an exception or anything else:
// the step that made the call goes on. A request that it throws on has failed, and a colour card
// that cannot be had leaves the other items.
TEST_F(EmbeddingTest, WhatTheBridgeThrowsIsReportedAndTheSenderGoesOn) {
  const auto sceneLoaded = [](const Sent& call) {
    return call.kind == Sent::Kind::Message && call.type == devhost::outgoing::kSceneLoaded;
  };
  const auto anyReport = [](const Sent& call) { return call.kind == Sent::Kind::Report; };
  const auto isSaved = [this] { return Find("SaveButton").text == "Saved"; };
  const std::function<void()> anError = [] { Fail("the app is broken"); };
  const std::function<void()> aNumber = [] { throw 7; };
  const std::function<void()> aText = [] { throw std::string("the app is broken"); };
  const struct {
    const char* method;
    std::function<bool(const Sent&)> breaks;
    bool everyTime;  // Its own error reports included.
    // A reference, because the loop compares its address with that of anError to know which text
    // to expect. A copy would have an address of its own, and the comparison would fail for the
    // real exception too.
    const std::function<void()>& fault;
    Json scene;
    const char* procedure;
    std::function<bool()> goesOn;
  } cases[] = {
      {"SendMessageToNative", sceneLoaded, false, anError, devhost::LiveMessage(),
       "ProcedureLiveBroadcast",
       [this] { return HasForm("LiveBoardcastForm") && !HasForm("LoadResBaseForm"); }},
      {"SendMessageToNative", sceneLoaded, false, aNumber,
       devhost::GiftSceneMessage(95071, SampleUser("1002"), SampleUser("1001")),
       "ProcedureLiveGift", [this] { return HasForm("LiveGiftForm"); }},
      {"SendRequestToNative",
       [](const Sent& call) { return call.api.ends_with("color_card_list"); }, false, aText,
       devhost::EditorMessage(), "ProcedurePinch", [this] { return Shows("ItemCell"); }},
      {"SendReportToNative",
       [](const Sent& call) {
         return call.kind == Sent::Kind::Report && Contains(call.json, "dressup");
       },
       false, anError, devhost::EditorMessage(), "ProcedurePinch", isSaved},
      {"SendReportToNative", anyReport, true, aNumber, devhost::EditorMessage(), "ProcedurePinch",
       isSaved},
  };
  Start();
  Tolerate("the app is broken");
  Tolerate("unknown exception");
  Tolerate("color_card_list");  // Logged by the relay and the panel.
  // The fixture's own recorder. The replacement calls it first, so a call that then throws is
  // still in the log that the checks read.
  const auto record = host().onSent;
  for (const auto& [method, breaks, everyTime, fault, scene, procedure, goesOn] : cases) {
    bool broken = false;
    host().onSent = [&](const Sent& call) {
      record(call);
      // One throw in a round, unless everyTime is set. Then the report about a failed report
      // throws as well, and the module has to come through that without reporting for ever.
      if (!breaks(call) || (broken && !everyTime)) return;
      broken = true;
      // This is the bridge's part of a request: the reply has already been handed over when the
      // throw says that the request failed.
      if (call.kind == Sent::Kind::Request) {
        host().Answer(call.trans, backend().Answer(call.api, call.json));
      }
      fault();
    };
    sent.clear();
    console.clear();
    Send(scene);
    StepUntilProcedure(procedure);
    StepSeconds(2);

    const std::string where = fmt::format("the app's {}", method);
    // Only the exception has a text to pass on. The number and the bare string are both reported
    // as unknown.
    const std::string what = &fault == &anError ? "the app is broken" : "unknown exception";
    EXPECT_TRUE(broken) << where << " in " << procedure;
    EXPECT_TRUE(goesOn()) << where << " in " << procedure;
    EXPECT_THAT(console, testing::IsSupersetOf({"[ERROR]" + what, "[ERROR]" + where}));
    const std::vector<Json> errors = Reports(2);
    ASSERT_FALSE(errors.empty()) << where << " in " << procedure;
    EXPECT_EQ(errors[0], Json({{"condition", what}, {"stackTrace", where}}));
  }
}

TEST_F(EmbeddingTest, APauseStoresWhatAKillWouldLose) {
  Start();
  host().module().SetPaused(true);
  // Opened while the module still runs, so the value must have reached the disk by the pause and
  // not by a shutdown.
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
  // Numbers that the module knows no touch action for. The point is the middle of the new size,
  // 360 / 2 and 840 / 2, so it lies on the screen and the action alone is at fault.
  for (const int unknown : {4, -1}) {
    host().module().Touch(0, static_cast<api::TouchAction>(unknown), 180, 420);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr(fmt::format("action {}", unknown))));
  }
  Tap("Yes");
  EXPECT_TRUE(confirmed);
}

}  // namespace
}  // namespace corvane

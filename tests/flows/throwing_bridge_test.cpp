// A request that the app's bridge throws on has failed: each caller hears so once, as of a refused
// reply, and goes on as it does then. What the app still answers under its id is dropped.

#include <functional>
#include <string>
#include <vector>

#include "flows/editor_test.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::SizeIs;

constexpr const char* kBroken = "the app is broken";
constexpr int kGift = 95071;

class ThrowingBridge : public EditorTest {
 protected:
  using Breaks = std::function<bool(const Sent&)>;

  ThrowingBridge() {
    Tolerate(kBroken);
    Tolerate("native request error");  // What the relay logs of each failed request.
  }

  static Breaks Api(std::string ending) {
    return [ending = std::move(ending)](const Sent& call) { return call.api.ends_with(ending); };
  }

  /// From now on the bridge throws on the next `times` requests that `breaks` picks. With
  /// `answers`, it first answers each as the back-end would.
  void Break(Breaks breaks, int times = 1, bool answers = false) {
    if (!record_) record_ = host().onSent;
    host().onSent = [this, breaks = std::move(breaks), times, answers](const Sent& call) mutable {
      record_(call);
      if (call.kind != Sent::Kind::Request || times == 0 || !breaks(call)) return;
      --times;
      broken.push_back(call);
      if (answers) host().Answer(call.trans, backend().Answer(call.api, call.json));
      Fail(kBroken);
    };
  }

  /// Every request that the bridge threw on has been reported once, naming the method.
  void ExpectReported() {
    std::vector<Json> reports = Reports(2);
    std::erase_if(reports, [](const Json& report) { return report["condition"] != kBroken; });
    EXPECT_THAT(reports, SizeIs(broken.size()));
    EXPECT_THAT(reports,
                testing::Each(testing::Eq(Json(
                    {{"condition", kBroken}, {"stackTrace", "the app's SendRequestToNative"}}))));
  }

  /// The app answers each broken request, late, as the back-end would.
  void AnswerLate() {
    for (const Sent& call : broken)
      host().Answer(call.trans, backend().Answer(call.api, call.json));
    Step(5);
  }

  bool SawUnloaded(std::string_view trans) {
    return std::ranges::any_of(sent, [&](const Sent& call) {
      return call.kind == Sent::Kind::Message && call.type == devhost::outgoing::kUnloaded &&
             call.trans == trans;
    });
  }

  std::vector<Sent> broken;

 private:
  std::function<void(const Sent&)> record_;
};

// User 1002 is a man, so a refresh that took the app's answer would make him one.
TEST_F(ThrowingBridge, AThrownRefreshCountsAsFailedAndEveryChangeOfSceneGoesOn) {
  options.user = "1002";
  const struct {
    Json message;
    const char* procedure;
    const char* form;
  } scenes[] = {
      {devhost::EditorMessage(), "ProcedurePinch", "PinchPanelForm"},
      {devhost::ShowMessage(SampleUser("1001")), "ProcedurePersonalShow", "PersonalShowForm"},
      {devhost::LiveMessage(), "ProcedureLiveBroadcast", "LiveBoardcastForm"},
      {devhost::GiftSceneMessage(kGift, SampleUser("1002"), SampleUser("1001")),
       "ProcedureLiveGift", "LiveGiftForm"},
  };
  Start();
  for (const auto& [message, procedure, form] : scenes) {
    SCOPED_TRACE(procedure);
    Break(Api("userConfigs"), 1, /*answers=*/true);
    Send(message);
    Step();
    Settle(procedure);
    EXPECT_TRUE(HasForm(form));
    EXPECT_EQ(SignedInUser().gender(), UserGender::Famale);
    AnswerLate();
    EXPECT_EQ(SignedInUser().gender(), UserGender::Famale);
    EXPECT_EQ(State().procedure, procedure);
  }
  ExpectReported();
}

TEST_F(ThrowingBridge, AQuitBehindAThrownRefreshIsAnsweredAndTheNextSceneShows) {
  Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
  Break(Api("userConfigs"));
  Send(devhost::EditorMessage());
  Send(devhost::QuitMessage(), "bye");
  Settle("ProcedureEmpty");
  EXPECT_TRUE(SawUnloaded("bye"));

  // Two in a row, and then the bridge works again.
  Break(Api("userConfigs"), 2);
  Send(devhost::EditorMessage());
  Step();
  Settle("ProcedurePinch");
  Send(devhost::ShowMessage(SampleUser("1002")));
  Step();
  Settle("ProcedurePersonalShow");
  Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
  EXPECT_THAT(Entities("CharacterLive"),
              ElementsAre(testing::Field(&api::Snapshot::Entity::scale, 1)));
  const Image screen = Screenshot("after-thrown-refreshes");
  EXPECT_NE(screen.At(270, 300), screen.At(270, 700)) << "a black screen";
  EXPECT_THAT(broken, SizeIs(3));
  ExpectReported();
}

TEST_F(ThrowingBridge, AThrownSaveOrPurchaseShowsItsErrorAndCanBeTriedAgain) {
  constexpr int kColorPrice = devhost::Catalogue::kColorWheelPrice;
  const struct {
    const char* api;
    int item;
    const char* tip;
    const char* caption;  ///< After the failure.
    int coins;            ///< After the second try.
  } cases[] = {{"setConfigs", kTee, "Service_Error", "Save", 1000},
               {"buyDress", kHoodie, "Pay_Failed", "Buy", 880}};
  Open();
  for (const auto& [api, item, tip, caption, coins] : cases) {
    SCOPED_TRACE(api);
    Try(item);
    Break(Api(api));
    PressAndWait("SaveButton");
    Rest();
    EXPECT_TRUE(Says(tip));
    EXPECT_EQ(Caption(), caption);
    StepSeconds(3);  // The tip goes.
    PressAndWait("SaveButton");
    Rest();
    EXPECT_EQ(Caption(), "Saved");
    EXPECT_THAT(Stored(), Contains(Key(item)));
    EXPECT_EQ(SignedInUser().coinNumber(), coins);
  }

  OpenHairColors();
  PressCard(0);
  Break(Api("open_diy_color_card"));
  PressAndWait("UnlockButton");
  Rest();
  EXPECT_TRUE(Says("Pay_Failed"));
  EXPECT_EQ(SignedInUser().coinNumber(), 880);
  StepSeconds(3);
  PressAndWait("UnlockButton");
  Rest();
  EXPECT_EQ(SignedInUser().coinNumber(), 880 - kColorPrice);
  EXPECT_THAT(Requests("setConfigs"), SizeIs(3));
  EXPECT_THAT(broken, SizeIs(3));
  ExpectReported();
}

// Each avatar whose outfit cannot be fetched is shown in its default one.
TEST_F(ThrowingBridge, AGiftWhoseAvatarsOutfitsCannotBeFetchedStillPlays) {
  Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
  Break(Api("userConfigs"), 2);
  sent.clear();
  Send(devhost::GiftOverLiveMessage(kGift, SampleUser("1002"), SampleUser("1001")));
  const auto states = [&] {
    std::vector<std::string> states;
    for (const Json& message : Messages(devhost::outgoing::kGiftState)) {
      states.push_back(message["state"]);
    }
    return states;
  };
  StepUntil("the gift to play", [&] { return std::ranges::count(states(), "1") > 0; });
  EXPECT_THAT(Entities("CharacterGift"),
              ElementsAre(testing::Field(&api::Snapshot::Entity::scale, testing::Gt(0)),
                          testing::Field(&api::Snapshot::Entity::scale, testing::Gt(0))));
  StepUntil("the gift's end", [&] { return std::ranges::count(states(), "2") > 0; });
  EXPECT_THAT(states(), ElementsAre("0", "1", "2"));
  EXPECT_THAT(broken, SizeIs(2));
  ExpectReported();
}

TEST_F(ThrowingBridge, AThrownResourceCheckFailsAsAnUnreachableNetworkDoes) {
  options.resourceMode = api::ResourceMode::Updatable;
  Tolerate("resource download url failed");
  Break(Api("get_resources"));
  Launch();
  StepUntil("the network tip", [&] { return Shows("please check your network"); });
  EXPECT_THAT(Messages(devhost::outgoing::kReady), testing::IsEmpty());

  Send(devhost::CoinMessage(1));
  StepUntil("readiness", [&] { return !Messages(devhost::outgoing::kReady).empty(); });
  EXPECT_THAT(Requests("get_resources"), SizeIs(2));
  ExpectReported();
}

}  // namespace
}  // namespace corvane

/*
 * Runs the shell's scene changes from command to arrival against a simulated host. A command asks
 * for a change, the shell requests the user's outfit, and the cover stays up until the reply has
 * come and the scene is loaded. The tests play the host: they send messages, answer the requests
 * by hand and step frames. They then compare the current procedure, the loaded scenes and the
 * number of open forms. Several tests repeat a case at successive frames to catch a change at its
 * different stages.
 */
#include "data/asset_utility.h"
#include "data/outfit.h"
#include "shell/core/user_account.h"
#include "shell/flow/flow_procedures.h"
#include "shell/flow/procedure_preload.h"
#include "shell/link/link_test.h"
#include "shell/link/procedure_base.h"
#include "shell/link/web_service.h"
#include "ui/ui_setup.h"

namespace corvane {
namespace {

using enum ProcedureId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kOutfit = R"({"bgImageID":1})";

/// The real procedures of the shell over a small pack. Scene 6 has no file, and the procedures of
/// the features only note that they were entered.
class SceneChangeTest : public LinkTest {
 protected:
  // Stands in for five features at once, so it reads the id it was entered under from the
  // procedure component.
  struct Feature : ProcedureBase {
    explicit Feature(std::vector<ProcedureId>& log) : entered(log) {}
    void OnEnter() override { entered.push_back(*GameEntry::Procedure().CurrentId()); }
    std::vector<ProcedureId>& entered;
  };

  SceneChangeTest() {
    WritePack();
    FrameworkSettings settings;
    AddUiGroups(settings);
    StartLink(settings);
    RegisterUiComponents();
    RegisterFlowProcedures();
    for (const ProcedureId id : {Pinch, PersonalShow, LiveBroadcast, LiveGift, Login}) {
      GameEntry::Procedure().Register<Feature>(id, entered);
    }
    // Signs in as "me", the uid that later requests and records are expected to carry.
    Receive(R"({"messageType":"1","uid":"me"})");
  }

  // Has to run before the link starts, because the preload reads these files.
  void WritePack() const {
    using namespace AssetUtility;
    for (const std::string_view name : ProcedurePreload::DataTableNames) {
      files.Write(GetDataTableAsset(name, false), "");
    }
    std::string scenes;
    for (int id = 2; id <= 6; ++id) {
      scenes += fmt::format("\t{0}\t\tS{0}\t0\t0\n", id);
      // Scene 6 gets a row but no file: the change is accepted and fails only when the scene is
      // loaded.
      if (id != 6) files.Write(GetSceneAsset(fmt::format("S{}", id), 0), "{}");
    }
    files.Write(GetDataTableAsset("Scene", false), scenes);
    files.Write(GetDataTableAsset("UIForm", false), "\t3\t\tCover\tTransition\ttrue\tfalse\t0");
    files.Write(getUIFromAsset("Cover", SubDir::None, 0), R"({"components": {
        "Rect": {}, "Slider": {}, "Text": {},
        "TransitionForm": {"titleImg": ".", "slider": ".", "loadText": ".", "tempFill": "."}}})");
    files.Write("Assets/Game/UpdateOnLoad/Localization/English.xml", "<Dictionaries/>");
  }

  /// Longer than any retry or fade.
  void Settle() { Step(30); }
  // Puts the given members into the command as they are, so they must be valid JSON and not empty.
  void Command(std::string_view keys) { Receive(fmt::format(R"({{"messageType":"3",{}}})", keys)); }
  // The second argument is the id under which the answer is expected back.
  void Quit() { Receive(R"({"messageType":"2"})", "bye"); }
  static std::string OutfitReply(UserGender gender) {
    return WearingData::ForOutfit(gender, kOutfit, "").ToJson();
  }
  // Answers the newest request, so at least one must have been made. Older ones stay open.
  void AnswerOutfit() {
    host.requests.back().Reply(OutfitReply(UserGender::Male));
    Settle();
  }
  // The first settling lets an earlier change or the start finish, so that the command meets a
  // shell at rest.
  void Enter(std::string_view keys) {
    Settle();
    Command(keys);
    AnswerOutfit();
  }

  /// The current procedure, the loaded scenes and the number of open forms.
  static std::string State() {
    std::string state = TypeName(typeid(ProcedureBase::Current()));
    if (state.ends_with("Feature")) state = "feature";
    for (const std::string& path : GameEntry::Scene().LoadedScenes()) {
      // The two characters after the last slash are the scene's short name, such as "S4".
      state += " " + path.substr(path.rfind('/') + 1, 2);
    }
    return fmt::format("{}, {} forms", state, GameEntry::UI().OpenForms().size());
  }
  template <class T>
  static const T& Record() {
    // A record of another type makes the cast throw, which fails the test.
    return dynamic_cast<const T&>(*ProcedureBase::Current().GetSceneData());
  }
  std::vector<std::string> QuitAnswers() const {
    // Goes through all messages of the test so far, so the answers add up over repeated passes.
    std::vector<std::string> ids;
    for (const auto& message : host.messages) {
      if (message.json == R"({"messageType":"7"})") ids.push_back(message.trans);
    }
    return ids;
  }
  void RejectToken(int code) {
    // Any request would do: it is made only so that a reply can carry the status code.
    WebService::ShareInstence().FetchShopPanel({});
    host.requests.back().Reply(fmt::format(R"({{"status":{}}})", code));
  }

  std::vector<ProcedureId> entered;
};

TEST_F(SceneChangeTest, TheNewestEarlyCommandRunsAndWaitsForTheGenderBehindTheCover) {
  // Arrives before the shell has started up and is replaced by the command after it.
  host.push(0, "", R"({"messageType":"3","scene":"3"})");
  Command(R"("scene":"1","vid":"v")");
  Settle();
  // The replaced command has made no request of its own.
  ASSERT_EQ(host.requests.size(), 1u);
  EXPECT_EQ(host.requests[0].json, R"({"uid":"me"})");
  // The scene is loaded already, but the gender is unknown, so the change and its cover wait for
  // the reply.
  EXPECT_EQ(State(), "ProcedureChangeScene S2, 1 forms");

  AnswerOutfit();
  EXPECT_EQ(State(), "feature S2, 0 forms");
  EXPECT_THAT(entered, ElementsAre(Pinch));
  EXPECT_EQ(SignedInUser().UserWearing, kOutfit);
  const auto& data = Record<ProcedurePinchData>();
  // Without a "source" the record gets the default, an id that was not sent stays empty, and -1
  // says that there is no scene to go back to.
  EXPECT_EQ(std::tuple(data.source, data.vid, data.nid, data.PreviousSceneID),
            std::tuple(PinchSource::MySpace, "v", std::nullopt, -1));
}

TEST_F(SceneChangeTest, BuildsTheRecordOfEachScene) {
  // Supplies the missing file, so that the gift scene can be entered in this test.
  files.Write(AssetUtility::GetSceneAsset("S6", 0), "{}");
  Enter(R"("scene":2)");
  // Without a uid the record is for the signed-in user.
  EXPECT_EQ(Record<ChangePersonalShowData>().userID, "me");
  EXPECT_EQ(Record<ChangePersonalShowData>().gender, UserGender::Unkonw);
  Enter(R"("scene":2,"uid":"you","gender":0)");
  EXPECT_EQ(Record<ChangePersonalShowData>().userID, "you");
  EXPECT_EQ(Record<ChangePersonalShowData>().gender, UserGender::Famale);

  const std::string gift =
      R"("scene":4,"actionId":9,"giverUid":"g","giverGender":1,"anchorUid":"a")";
  Enter(gift);
  // The anchor's gender is missing here, and the record then has no giver either, although the
  // giver's own keys are complete.
  EXPECT_FALSE(Record<ProcedureLiveGiftData>().giver);
  Enter(gift + R"(,"anchorGender":2)");
  const auto& data = Record<ProcedureLiveGiftData>();
  EXPECT_EQ(std::tuple(data.giver->gender, data.anchor->uid, data.actionId, data.TransitionType),
            std::tuple(UserGender::Male, "a", 9, TransitionType::TranstionLiveType));
  EXPECT_EQ(State(), "feature S6, 0 forms");
  // Entering a scene that is already shown counts as a new entry.
  EXPECT_EQ(entered.size(), 4u);
}

TEST_F(SceneChangeTest, AQuitIsAnsweredUnderItsOwnIdAndOnlyWithASceneLoaded) {
  Settle();
  // No scene is loaded yet, so this quit stays without an answer, even after a scene has been
  // entered.
  Quit();
  Enter(R"("scene":3)");
  EXPECT_THAT(QuitAnswers(), IsEmpty());
  SignedInUser().setGender(
      UserGender::Unkonw);  // With no request outstanding, it holds nothing up.
  Quit();
  Settle();
  EXPECT_THAT(QuitAnswers(), ElementsAre("bye"));
  EXPECT_EQ(State(), "ProcedureEmpty, 1 forms");
}

TEST_F(SceneChangeTest, AChangeThatCannotBeMadeEndsIdleAndTheNextOneWorks) {
  // The three fail at different stages: an unknown scene, a source of the wrong kind, and a scene
  // whose file is missing.
  const std::pair<const char*, const char*> cases[] = {{R"("scene":9)", "no \"scene\" 9"},
                                                       {R"("scene":1,"source":"x")", "\"source\""},
                                                       {R"("scene":4)", "S6.scene.json"}};
  // The second round starts from a loaded scene, which must be gone as well when the change fails.
  for (const bool fromAScene : {false, true}) {
    for (const auto& [keys, why] : cases) {
      if (fromAScene) Enter(R"("scene":3)");
      Enter(keys);
      EXPECT_EQ(State(), "ProcedureEmpty, 1 forms");
      const std::vector<std::string> problems = TakeProblems();
      EXPECT_THAT(problems, testing::Contains(HasSubstr(why)));
      // One report to the host for a failed change, taken out here so that the next case counts
      // from zero.
      EXPECT_THAT(std::exchange(host.reports, {}), testing::SizeIs(1)) << keys;
    }
  }
  // These are the three entries of the second round; no failed change reached its feature.
  EXPECT_THAT(entered, ElementsAre(LiveBroadcast, LiveBroadcast, LiveBroadcast));
}

TEST_F(SceneChangeTest, GoesBackToTheSceneBeforeOrIdle) {
  Enter(R"("scene":2)");
  // The number is the row of the scene table, so this leads from S4 to S2.
  ProcedureBase::Current().ChangeToScene(2, Pinch);
  Settle();
  ProcedureBase::Current().ShopBack();
  Settle();
  EXPECT_EQ(State(), "feature S4, 0 forms");
  // A row that does not exist is noticed before anything is left, so the current scene stays.
  ProcedureBase::Current().ChangeToScene(77, Pinch);
  EXPECT_THAT(TakeProblems(), testing::Contains(HasSubstr("no row 77")));
  EXPECT_EQ(State(), "feature S4, 0 forms");

  Enter(R"("scene":1)");
  // This scene was entered by a command of the host and has no scene before it, so going back ends
  // idle.
  ProcedureBase::Current().ShopBack();
  Settle();
  EXPECT_EQ(State(), "ProcedureEmpty, 1 forms");
  EXPECT_THAT(entered, ElementsAre(PersonalShow, Pinch, PersonalShow, Pinch));
}

TEST_F(SceneChangeTest, AQuitAtAnyFrameOfAChangeFromInsideIsCarriedOut) {
  // To the same scene, so that its load has to be retried until its unload has ended.
  for (int frames = 0; frames < 12; ++frames) {
    // Starting again from the idle state also proves that the quit of the previous pass left the
    // shell usable.
    Enter(R"("scene":1)");
    ProcedureBase::Current().ChangeToScene(2, Pinch);
    Step(frames);
    Quit();
    Settle();
    EXPECT_EQ(State(), "ProcedureEmpty, 1 forms") << frames;
    // One answer has been added in this pass, neither lost nor doubled.
    EXPECT_EQ(std::ssize(QuitAnswers()), frames + 1);
  }
}

TEST_F(SceneChangeTest, OnlyTheLatestOutfitRefreshCounts) {
  Settle();
  Command(R"("scene":1)");
  // Leaves the first request unanswered, so that its reply can arrive after that of the second.
  Settle();
  Command(R"("scene":3)");
  AnswerOutfit();
  // Answers the first request with the other gender; it has been superseded, so the user stays as
  // the second reply left it.
  host.requests[0].Reply(OutfitReply(UserGender::Famale));
  Step();
  EXPECT_EQ(SignedInUser().gender(), UserGender::Male);
  EXPECT_THAT(entered, ElementsAre(LiveBroadcast));

  Command(R"("scene":1)");
  // Signing out while a request is open must keep its late reply from filling the user in again.
  UserAccount::ShareInstence().userSignOut();
  AnswerOutfit();
  EXPECT_EQ(SignedInUser().gender(), UserGender::Unkonw);
  EXPECT_EQ(SignedInUser().UserWearing, "");
}

TEST_F(SceneChangeTest, AFailedRefreshStillLetsTheChangeThrough) {
  Enter(R"("scene":3)");
  // A status that is an error, data that is null and no data at all: the change goes on in each
  // case, with this gender as the fallback and no outfit.
  for (const char* reply : {R"({"status":500})", R"({"data":null})", "{}"}) {
    Command(R"("scene":3)");
    host.requests.back().Reply(reply);
    Settle();
    EXPECT_EQ(SignedInUser().gender(), UserGender::Famale) << reply;
    EXPECT_EQ(SignedInUser().UserWearing, "");
  }
  // From here the request itself fails instead of being answered.
  host.broken = true;
  Command(R"("scene":3)");
  Settle();
  // The first entry, three with useless replies and one with the broken host.
  EXPECT_EQ(entered.size(), 5u);
  EXPECT_THAT(TakeProblems(), testing::Contains("the host is broken"));
}

TEST_F(SceneChangeTest, ARejectedTokenLeadsToTheLoginOnceTheModuleIsReady) {
  RejectToken(410);
  Enter(R"("scene":1)");
  RejectToken(10008);
  Settle();
  // The rejection before the module was ready and the code 10008 have both left the user signed
  // in.
  EXPECT_EQ(SignedInUser().uid(), "me");

  RejectToken(402);
  // A second rejection before the first has been dealt with. Together with the one sent at the
  // login below, there is still one login and one tip.
  RejectToken(444);
  Settle();
  RejectToken(410);
  Settle();
  EXPECT_THAT(entered, ElementsAre(Pinch, Login));
  EXPECT_THAT(tips, ElementsAre("Login_Other_Device"));
  EXPECT_EQ(SignedInUser().uid(), "");
}

// The login cuts into a change of scene; a quit goes on to the idle state, signed out.
TEST_F(SceneChangeTest, ARejectedTokenAtAnyFrameOfAHostCommandLeavesNothingStuck) {
  for (const bool quit : {false, true}) {
    for (int frames = 0; frames < 8; ++frames) {
      Enter(R"("scene":3)");
      ASSERT_EQ(State(), "feature S5, 0 forms") << quit << frames;
      if (quit) {
        Quit();
      } else {
        Command(R"("scene":1)");
        // Answered at once, so that the frames that follow fall into the change itself and not
        // into the wait for the reply.
        host.requests.back().Reply(OutfitReply(UserGender::Male));
      }
      engine.lockstep = frames % 2 == 0;  // Otherwise the scene's load may still be in flight.
      for (int frame = 0; frame < frames; ++frame) engine.RunFrame(1. / 60, false);
      // Has to be set back before settling, so that the loads finish within the frames stepped.
      engine.lockstep = true;
      RejectToken(410);
      Settle();
      // The login has the scene S3, whichever stage the change had reached.
      EXPECT_EQ(State(), quit ? "ProcedureEmpty, 1 forms" : "feature S3, 0 forms")
          << quit << frames;
      EXPECT_EQ(SignedInUser().uid(), "") << quit << frames;
      // The rejection signed the user out; the next pass needs a user again.
      Receive(R"({"messageType":"1","uid":"me"})");
    }
  }
  EXPECT_EQ(QuitAnswers().size(), 8u);
}

}  // namespace
}  // namespace corvane

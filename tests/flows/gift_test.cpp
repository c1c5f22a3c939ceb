/*
 * Sends gifts to the module, in a scene of their own or over the live broadcast, and follows them
 * to their end. The fixture reads a gift's course from the state messages to the host, and looks
 * into the avatars, effects and cameras while it plays. Those messages gather until the log is
 * cleared, so a test that sends the same gift again clears it first or compares totals. GoLive has
 * to run before ExpectOnlyTheBroadcast, which compares the entities with the number noted there.
 * Entity ids count down, so the newest entity has the smallest id.
 */
#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "avatar/character_gift.h"
#include "avatar/character_live.h"
#include "avatar/decorations.h"
#include "avatar/main_camera.h"
#include "avatar/scene_effect.h"
#include "data/asset_utility.h"
#include "data/outfit.h"
#include "data/tables.h"
#include "engine/core/error.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/particle_emitter.h"
#include "engine/scene/input.h"
#include "flows/shows_test.h"
#include "shows/live_boardcast_form.h"

namespace corvane {
namespace {

using namespace testing;

constexpr int kHearts = 95071;
constexpr int kFireworks = 95100;
// Has no row among the gifts, so a gift sent with it starts and then fails.
constexpr int kUnknown = 404;
// A gift that goes well passes through the first three in this order. An error may follow the
// start or the playing, and comes alone when the gift's form never opened.
constexpr int kStart = 0, kPlaying = 1, kComplete = 2, kError = 3;

class Gift : public ShowsTest {
 protected:
  void GoLive() {
    Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
    // Taken before any gift is sent, as the number to which the broadcast must return.
    liveEntities_ = State().entities.size();
  }

  Json OverLive(int gift, const char* giver = kManWithBuff, const char* anchor = kWoman) {
    return devhost::GiftOverLiveMessage(gift, SampleUser(giver), SampleUser(anchor));
  }

  /// What the host has been told of that gift.
  std::vector<int> States(int gift) const {
    // In the order of sending, with repeats, since the log was last cleared.
    std::vector<int> states;
    for (const Json& message : Messages(devhost::outgoing::kGiftState)) {
      if (JsonToInt(message.at("giftId")) == gift) states.push_back(JsonToInt(message.at("state")));
    }
    return states;
  }

  void StepUntilState(int gift, int state) {
    // A state anywhere in the log will do, so a state left by an earlier gift with the same id
    // ends the wait at once.
    StepUntil(fmt::format("state {} of gift {}", state, gift),
              [&] { return std::ranges::count(States(gift), state) > 0; });
  }

  // A gift hides the live avatar by scaling it to 0 and leaves the entity in place, so 0 means
  // hidden and 1 shown. There must be a live avatar, or at() throws.
  static float LiveScale() { return Shown<CharacterLive>().at(0)->Object().LocalScale().x; }

  void ExpectOnlyTheBroadcast() {
    Step(5);  // For loads that were not cancelled.
    EXPECT_EQ(LiveScale(), 1);
    EXPECT_TRUE(Shows("ZoomSlider"));
    EXPECT_THAT(State().forms, ElementsAre("LiveBoardcastForm"));
    EXPECT_EQ(State().entities.size(), liveEntities_);
  }

  static bool Wears(const CharacterGift& avatar, int decoration) {
    // The table says which node the decoration belongs on. An empty node, or one that holds
    // another decoration, counts as not worn.
    const CharacterDec* part = avatar.WornPart(RequireRow<DRCharacterDec>(decoration).NodeType);
    return part && part->data->TypeId == decoration;
  }

  /// Follows a gift that has just been sent to its end.
  void ExpectToPlay(const DRGiftPose& row, bool maleGiver, bool maleAnchor) {
    StepUntilState(row.Id(), kPlaying);
    const std::vector<CharacterGift*> avatars = Shown<CharacterGift>();
    ASSERT_EQ(avatars.size(), 2u);
    // Ids count down, and the anchor is asked for first.
    const auto [giver, anchor] = std::ranges::minmax(avatars, {}, &CharacterGift::Id);
    EXPECT_EQ(anchor->EntityData->Gender == UserGender::Male, maleAnchor);
    EXPECT_EQ(giver->EntityData->Gender == UserGender::Male, maleGiver);
    EXPECT_THAT(anchor->Object().WorldPosition(), IsAt(row.AnchorPos));
    EXPECT_THAT(giver->Object().WorldPosition(), IsAt(row.GiverPos));
    EXPECT_THAT((std::vector{anchor->Object().LocalScale(), giver->Object().LocalScale()}),
                Each(IsAt(Vec3(0.5f))));
    // The extra action is for a man and a woman together, and 0 in the table means that there is
    // none. Two men with an extra action in the row still play the anchor's and the giver's own
    // actions.
    const bool extra = row.ExtraActionId != 0 && maleGiver != maleAnchor;
    EXPECT_EQ(anchor->CharacterAnimation.CurrentAnimation(),
              extra ? row.ExtraActionId : row.AnchorActionId);
    EXPECT_EQ(giver->CharacterAnimation.CurrentAnimation(),
              extra ? row.ExtraActionId : row.GiverActionId);
    // Only this gift puts something on the avatars, by role and gender: 40000000 for a male
    // anchor, 40000001 for a female one, 40000002 for a male giver and 40000003 for a female one.
    EXPECT_EQ(Wears(*anchor, maleAnchor ? 40000000 : 40000001), row.AnimName == "meet");
    EXPECT_EQ(Wears(*giver, maleGiver ? 40000002 : 40000003), row.AnimName == "meet");

    // Returns when the gift has ended and its entities are going, so the avatars must not be used
    // after it. That is also why the states can be compared with the full course.
    ExpectEffectsAndCameraToRun(*anchor->Object().Parent());
    EXPECT_THAT(States(row.Id()), ElementsAre(kStart, kPlaying, kComplete));
  }

  void ExpectEffectsAndCameraToRun(const SceneObject& stage) {
    // The emitters that have not been seen playing yet. Whatever is left at the end is printed
    // with its path.
    std::map<ParticleEmitter*, std::string> silent;
    for (ParticleEmitter* emitter : stage.GetAllInChildren<ParticleEmitter>())
      silent[emitter] = emitter->Object().Path();
    EXPECT_THAT(silent, Not(IsEmpty()));
    Step();
    const Ref<SceneObject> camera = Shown<MainCamera>().at(0)->Object();
    const Vec3 from = camera->LocalPosition();
    float moved = 0;
    StepUntil("the gift's end", [&] {
      // The reference becomes null when the camera is destroyed with its gift. This has to come
      // first, because the camera and the plain emitter pointers below are good only while the
      // gift lasts.
      if (!camera) return true;
      // The furthest distance from the starting place, so a camera that returns there has still
      // moved.
      moved = std::max(moved, glm::distance(from, camera->LocalPosition()));
      std::erase_if(silent, [](const auto& emitter) { return emitter.first->IsPlaying(); });
      return false;
    });
    EXPECT_THAT(silent, IsEmpty());
    EXPECT_GT(moved, 0.1f);
  }

  /// Calls `play(row, giver, anchor)` for every gift and pair of genders. The pairs of one gender
  /// are users who send a gift to themselves.
  template <class Play>
  void ForEveryGiftAndPair(Play play) {
    // With three gifts or more and four pairs, at least twelve are played.
    ASSERT_GE(AllRows<DRGiftPose>().size(), 3u);
    for (const DRGiftPose& row : AllRows<DRGiftPose>()) {
      for (const bool maleGiver : {false, true}) {
        for (const bool maleAnchor : {false, true}) {
          SCOPED_TRACE(fmt::format("{}, male giver {}, male anchor {}", row.AnimName, maleGiver,
                                   maleAnchor));
          // Otherwise the states of the previous pair, which had the same gift id, would count for
          // this one.
          sent.clear();
          play(row, maleGiver, maleAnchor);
        }
      }
    }
  }

  static const char* UserOf(bool male) { return male ? kManWithBuff : kWoman; }

  /// The material of the woman's coloured lenses, which her avatar loads onto its head.
  static std::string LensesMaterial() {
    return AssetUtility::GetCharacterMat("female_body_eyecolor_01", std::nullopt,
                                         AssetUtility::kUpdateOnUse);
  }
  void PutLensesOnTheWoman() {
    // Both tests that need the lenses store this outfit before they go live, so it is there when
    // her avatar asks for what she wears.
    const std::string outfit =
        R"({"decList":[{"isOpenMask":0,"colorSource":0,"decID":20116301,"decColor":""}],)"
        R"("bgImageID":30109002})";
    backend().store().AddOutfit(kWoman,
                                WearingData::ForOutfit(UserGender::Famale, outfit, "").ToJson());
  }

  /// Sends a gift whose avatars wait a second for their outfits, and steps until it plays. The
  /// camera that draws last must not change until then; this gives the one that draws then.
  const Camera* CameraOnceItPlays(int gift) {
    const Camera* before = Camera::Main();
    bool covered = false;
    const auto playing = [&] {
      // The state is looked at before the camera, so the frame in which the gift starts to play
      // may already show its camera.
      if (std::ranges::count(States(gift), kPlaying) > 0) return true;
      covered |= Camera::Main() != before;
      return false;
    };
    host().Hold({kOutfit});
    Send(OverLive(gift));
    // Sixty frames make the second. The result is not needed here: the call only notes whether
    // another camera has come on.
    for (int frame = 0; frame < 60; ++frame, Step()) playing();
    // With the outfits held, the gift can have started but not played. The gift must not have been
    // sent earlier in the same log.
    EXPECT_THAT(States(gift), ElementsAre(kStart));
    ReleaseRequests();
    StepUntil(fmt::format("gift {} to play", gift), playing);
    EXPECT_FALSE(covered) << "a camera came on before gift " << gift << " played";
    return Camera::Main();
  }

  /// The camera of the gift that came last.
  static const Camera* NewestGiftCamera() {
    return std::ranges::min(Shown<MainCamera>(), {}, &MainCamera::Id)->cameraCom.Get();
  }

 private:
  size_t liveEntities_ = 0;
};

TEST_F(Gift, EveryGiftPlaysInItsOwnSceneForEveryPair) {
  Start();
  ForEveryGiftAndPair([&](const DRGiftPose& row, bool maleGiver, bool maleAnchor) {
    Send(devhost::GiftSceneMessage(row.Id(), SampleUser(UserOf(maleGiver)),
                                   SampleUser(UserOf(maleAnchor))));
    ExpectToPlay(row, maleGiver, maleAnchor);
    // One message in all, so the scene is announced once and not again when the gift ends.
    EXPECT_THAT(Messages(devhost::outgoing::kSceneLoaded),
                ElementsAre(Json{{"messageType", "8"}, {"scene", "4"}}));
    EXPECT_THAT(State().forms, IsEmpty());
    EXPECT_EQ(State().entities.size(), 0u);
    // The gift's scene turns multi-touch off, and the broadcast entered after the loop has to turn
    // it on again.
    EXPECT_FALSE(Service<Input>().multiTouchEnabled);
  });
  GoLive();
  EXPECT_TRUE(Service<Input>().multiTouchEnabled);
}

TEST_F(Gift, EveryGiftPlaysOverTheBroadcastForEveryPair) {
  GoLive();
  // Read from the live avatar before the first gift, to be compared with what the gift's camera
  // shows behind the avatars.
  const std::string background =
      BackgroundTexturePath(Shown<CharacterLive>().at(0)->EntityData->WearingData->bgImageID);
  // Compared again after all the gifts, so even one object left behind by a single gift shows.
  const int objects = State().stats.objects;
  ForEveryGiftAndPair([&](const DRGiftPose& row, bool maleGiver, bool maleAnchor) {
    Send(OverLive(row.Id(), UserOf(maleGiver), UserOf(maleAnchor)));
    StepUntilState(row.Id(), kPlaying);
    // Checked before ExpectToPlay, which returns when the gift is over and the live avatar is
    // back.
    EXPECT_EQ(LiveScale(), 0);
    EXPECT_EQ(Shown<MainCamera>().at(0)->cameraImage->ShownTexture()->path, background);
    ExpectToPlay(row, maleGiver, maleAnchor);
    ExpectOnlyTheBroadcast();
  });
  EXPECT_EQ(State().stats.objects, objects);
}

TEST_F(Gift, OverlappingGiftsEachRunTheirOwnCourseOutOfEachOthersSight) {
  GoLive();
  Send(OverLive(kFireworks));
  StepUntilState(kFireworks, kPlaying);
  StepSeconds(1);
  // The reference picture, one second into the playing with no other gift about. The second
  // picture is taken at the same point while the other gift plays too, and hardly differs if
  // neither sees the other.
  const Image alone = Screenshot();
  StepUntilState(kFireworks, kComplete);

  // The fireworks have completed once already, and the waits below must not be met by those
  // messages.
  sent.clear();
  Send(OverLive(kHearts));
  StepSeconds(2);
  Send(OverLive(kFireworks));
  StepUntilState(kFireworks, kPlaying);
  StepSeconds(1);
  // Two avatars for each gift, so both gifts are running when the picture is taken.
  ASSERT_EQ(Shown<CharacterGift>().size(), 4u);
  EXPECT_LT(Difference(alone, Screenshot()), 0.02);

  StepUntilState(kHearts, kComplete);
  EXPECT_THAT(States(kFireworks), ElementsAre(kStart, kPlaying));
  EXPECT_EQ(Shown<CharacterGift>().size(), 2u);
  // The end of the first gift must not bring the broadcaster back while the second still plays.
  EXPECT_EQ(LiveScale(), 0);
  StepUntilState(kFireworks, kComplete);
  ExpectOnlyTheBroadcast();
}

TEST_F(Gift, ClipEventsPlayAndStopTheEffectsOfTheBonesOrTheSceneThatTheyName) {
  GoLive();
  Send(OverLive(kFireworks));
  StepUntilState(kFireworks, kPlaying);
  // Its sparklers burn in both hands from the start.
  CharacterGift& anchor = *std::ranges::max(Shown<CharacterGift>(), {}, &CharacterGift::Id);
  const auto playing = [&](const char* bone) {
    return anchor.Object().FindDescendant(bone)->GetInChildren<ParticleEmitter>()->IsPlaying();
  };
  const auto scene = [](int effectId) -> ParticleEmitter& {
    for (SceneEffect* effect : Shown<SceneEffect>()) {
      if (effect->effectData->effectId == effectId)
        return effect->Object().Require<ParticleEmitter>();
    }
    throw std::runtime_error(fmt::format("no scene effect {}", effectId));
  };
  // Taken from the avatar's own data, so the cues name the effect that it really carries.
  const int sparkler = anchor.EntityData->EffectList->at(0)->EffectId;
  const int starBurst = 5, fireworks = 6;
  ASSERT_TRUE(playing("inhand_L") && playing("inhand_R"));
  // Silenced first, so that a scene effect found playing later was started by a cue.
  scene(starBurst).StopAndClear();
  scene(fireworks).StopAndClear();

  struct Cue {
    std::string event;
    bool left, right, starBurstPlays;
  };
  // The cues build on one another, and each row gives the state after all those before it. A stop
  // for the bare bone name stops both hands, while a play starts one hand at a time: the first
  // lights the left, the second the right. A word that is neither leaves things as they are.
  const Cue cues[] = {
      {fmt::format("{}|inhand|stop", sparkler), false, false, false},
      {fmt::format("{}|inhand_R|play", sparkler), false, true, false},
      {fmt::format("{}|inhand_R|stop", sparkler), false, false, false},
      // The first that is not playing, and only that one.
      {fmt::format("{}|inhand|play", sparkler), true, false, false},
      {fmt::format("{}|inhand|play", sparkler), true, true, false},
      {fmt::format("{}|inhand|rest", sparkler), true, true, false},
      {fmt::format("{}|scene|play", starBurst), true, true, true},
  };
  for (const Cue& cue : cues) {
    SCOPED_TRACE(cue.event);
    anchor.OnPlayEffectEvent(cue.event);
    Step();
    EXPECT_EQ(playing("inhand_L"), cue.left);
    EXPECT_EQ(playing("inhand_R"), cue.right);
    EXPECT_EQ(scene(starBurst).IsPlaying(), cue.starBurstPlays);
    EXPECT_FALSE(scene(fireworks).IsPlaying());
  }
  // One lacks its third part, the other has no number for the effect.
  for (const char* bad : {"7|inhand", "seven|inhand|play"})
    EXPECT_THROW(anchor.OnPlayEffectEvent(bad), Error) << bad;
}

TEST_F(Gift, TwentyInARowEachEndAndLeaveTheBroadcastAsItWas) {
  Tolerate("礼物动作id不存在");
  GoLive();
  std::map<int, int> sentGifts;
  for (size_t i = 0; i < 20; ++i) {
    const auto gifts = AllRows<DRGiftPose>();
    // The unknown gift comes at 4, 10 and 16, so three of the twenty are bound to fail.
    const int gift = i % 6 == 4 ? kUnknown : gifts[i % gifts.size()].Id();
    Send(OverLive(gift, i % 2 ? kNewcomer : kManWithBuff));
    ++sentGifts[gift];
    // The waits range from none, where the next gift arrives before a frame has passed, to ten
    // seconds at sixty frames a second, so gifts meet others at various stages.
    Step(std::array{0, 1, 2, 3, 90, 200, 600}[i % 7]);
  }
  StepUntil("the last gift", [&] { return !HasForm("LiveGiftForm"); });
  for (const auto& [gift, count] : sentGifts) {
    const std::vector<int> states = States(gift);
    // A gift ends once, either way. The next line adds that one which began to play also
    // completed, so the errors are from gifts that never played.
    EXPECT_EQ(std::ranges::count(states, kComplete) + std::ranges::count(states, kError), count);
    EXPECT_EQ(std::ranges::count(states, kComplete), std::ranges::count(states, kPlaying));
  }
  ExpectOnlyTheBroadcast();
}

TEST_F(Gift, OneThatArrivesWhileAnotherFormLoadsIsRefusedWithAnError) {
  GoLive();
  Send(OverLive(kHearts));
  // No frame lies between the two, so the first gift's form is still loading. The second gets an
  // error without a start.
  Send(OverLive(kFireworks));
  StepUntilState(kHearts, kComplete);
  EXPECT_THAT(States(kFireworks), ElementsAre(kError));
  ExpectOnlyTheBroadcast();
}

TEST_F(Gift, OneThatCannotPlayEndsWithAnErrorAndBringsTheBroadcasterBack) {
  Tolerate("");
  // The effect list of this row has no number after its bar, so the gift with id 1 is found in the
  // table and still cannot play.
  AddRow("GiftPose",
         "\t1\tBad effect list\tx\t1\t1\t0\t0,0,0\t0,0,0\t0,0,0\t0,0,0\t\t\t\t7|x\t1\t0");
  GoLive();
  Json nobody = OverLive(kHearts);
  nobody["giverUid"] = "";
  for (const Json& message : {OverLive(kUnknown), OverLive(1), nobody}) {
    Send(message);
    Step(5);
    // The three messages carry different gift ids, so the log need not be cleared between them.
    EXPECT_THAT(States(JsonToInt(message.at("actionId"))), ElementsAre(kStart, kError));
    ExpectOnlyTheBroadcast();
  }
}

TEST_F(Gift, AnyAssetOfItsOwnThatIsMissingEndsItWithAnError) {
  Tolerate("");
  ReplaceAsset("Assets/Game/absent", std::nullopt);  // A pack of its own, before the first start.
  PutLensesOnTheWoman();
  GoLive();
  // This first run goes well and only serves to learn which assets the gift uses.
  Send(OverLive(kHearts));
  StepUntilState(kHearts, kPlaying);
  std::vector<std::string> assets = {GameEntry::UI().TopOfGroup("Popup")->AssetPath(),
                                     Shown<MainCamera>().at(0)->AssetPath(),
                                     Shown<SceneEffect>().at(0)->AssetPath(), LensesMaterial()};
  for (const CharacterGift* avatar : Shown<CharacterGift>()) {
    // The male avatar adds three assets to the four above: its body, its top and its effect. The
    // count of seven below catches a gift that brings other avatars.
    if (avatar->EntityData->Gender != UserGender::Male) continue;
    const auto& effect =
        RequireRow<DRCharacterEffect>(avatar->EntityData->EffectList->at(0)->EffectId);
    assets.insert(assets.end(),
                  {avatar->AssetPath(), avatar->WornPart(Constant::NodeType::TOP)->AssetPath(),
                   AssetUtility::GetEffectTemplate(effect.AssetName, effect.UpdateType)});
  }
  ASSERT_EQ(assets.size(), 7u);

  for (const std::string& asset : assets) {
    SCOPED_TRACE(asset);
    // Kept so that the asset can be put back at the end of the round. Otherwise the next round
    // would lack two assets and could fail for the wrong one.
    const Bytes intact = ReadFile(options.content / asset);
    ReplaceAsset(asset, std::nullopt);
    // Started afresh, so that the asset is not still in memory from the round before.
    Start();
    GoLive();
    Send(OverLive(kHearts));
    StepUntilState(kHearts, kError);
    ExpectOnlyTheBroadcast();
    // A form that cannot open has not started.
    const bool form = asset == assets.front();
    EXPECT_EQ(States(kHearts), (form ? std::vector{kError} : std::vector{kStart, kError}));
    ReplaceAsset(asset, AsText(intact));
  }
}

TEST_F(Gift, NoFailureButOneOfItsOwnLoadsIsAnErrorOfTheGift) {
  Tolerate("absent");
  Tolerate("female_body_eyecolor_01");
  // The broadcaster is a man, so the broadcast itself does not load the lenses that are about to
  // be broken.
  options.user = kManWithBuff;
  ReplaceAsset(LensesMaterial(), "not a material");
  PutLensesOnTheWoman();
  GoLive();
  // Between the two men, whose loads all go well.
  Send(OverLive(kHearts, kManWithBuff, kManWithBuff));
  StepUntilState(kHearts, kPlaying);
  // A load that belongs to no gift and fails while the first one plays. It must not be taken for
  // that gift's own.
  GameEntry::Entity().Show(1, EntityLogicOf<SceneEffect>(), "Assets/Game/absent.object.json",
                           "Effect");
  // The woman's lenses fail this gift, while the one between the men goes on to its end.
  Send(OverLive(kFireworks, kManWithBuff, kWoman));
  StepUntilState(kFireworks, kError);
  StepUntilState(kHearts, kComplete);
  // The lenses may fail before or after the animation starts.
  EXPECT_THAT(States(kFireworks),
              AnyOf(ElementsAre(kStart, kError), ElementsAre(kStart, kPlaying, kError)));
  EXPECT_THAT(States(kHearts), ElementsAre(kStart, kPlaying, kComplete));
  ExpectOnlyTheBroadcast();
}

TEST_F(Gift, ItsCameraComesOnWhenItsAnimationStartsAndCoversOlderGiftsFromThen) {
  GoLive();
  const Camera* hearts = CameraOnceItPlays(kHearts);
  EXPECT_EQ(hearts, NewestGiftCamera());
  const Camera* fireworks = CameraOnceItPlays(kFireworks);
  EXPECT_EQ(fireworks, NewestGiftCamera());
  EXPECT_NE(fireworks, hearts);
  Screenshot("second-gift-camera-on");
  // If the first gift had ended by now, the second camera would have had nothing to cover.
  EXPECT_THAT(States(kHearts), ElementsAre(kStart, kPlaying)) << "the first gift has ended";
  StepUntilState(kHearts, kComplete);
  // The end of the older gift must not take the screen from the newer one.
  EXPECT_EQ(Camera::Main(), fireworks);
  StepUntilState(kFireworks, kComplete);
  ExpectOnlyTheBroadcast();
}

TEST_F(Gift, AMessageWithAMissingOrUnreadableKeyIsNamedAndChangesNothing) {
  GoLive();
  for (const char* key : {"actionId", "giverUid", "giverGender", "anchorUid", "anchorGender"}) {
    Json message = OverLive(kHearts);
    // One key at a time is taken from a fresh message, so the problem reported has to name that
    // very key.
    message.erase(key);
    Send(message);
    Step();
    EXPECT_THAT(TakeProblems(), testing::Contains(HasSubstr(key)));
  }
  Json message = OverLive(kHearts);
  message["actionId"] = "roses";
  Send(message);
  // This steps some frames before it looks, which gives the message time to be dealt with.
  ExpectOnlyTheBroadcast();
  EXPECT_THAT(TakeProblems(), testing::Contains(HasSubstr("actionId")));
  // Not even a start after six messages: they are refused before a gift exists, unlike an unknown
  // id, which starts and then fails.
  EXPECT_THAT(Messages(devhost::outgoing::kGiftState), IsEmpty());
}

TEST_F(Gift, OneBeforeTheLiveAvatarPlaysAndKeepsItHiddenToItsEnd) {
  options.user = kNewcomer;  // Nothing is cached, so the live avatar waits for its outfit.
  Start();
  ChangeSceneHoldingOutfits(devhost::LiveMessage());
  Settle("ProcedureLiveBroadcast");
  // Lets new requests through, while the live avatar's outfit stays held until ReleaseRequests.
  // The gift's avatars can therefore load before the live one.
  host().Hold({});
  Send(OverLive(kHearts));
  StepUntilState(kHearts, kPlaying);
  ASSERT_THAT(Shown<CharacterLive>(), IsEmpty());

  ReleaseRequests();
  StepUntil("the live avatar", [] { return !Shown<CharacterLive>().empty(); });
  // Stops at whichever comes first. Had the live avatar shown itself too early, the gift would not
  // have completed yet and the check of its states would fail.
  StepUntil("the gift's end", [&] { return !HasForm("LiveGiftForm") || LiveScale() != 0; });
  EXPECT_THAT(States(kHearts), ElementsAre(kStart, kPlaying, kComplete));
  EXPECT_EQ(LiveScale(), 1);
}

TEST_F(Gift, TheTestGiftsPlay) {
  GoLive();
  auto& overlay = dynamic_cast<LiveBoardcastForm&>(*GameEntry::UI().TopOfGroup("Default"));
  // Switched on by the test, so that it can be tapped.
  overlay.Object().FindChild("GiftButton")->SetActive(true);
  Tap("GiftBtnClick");
  StepUntilState(kFireworks, kComplete);
  // Called directly, this plays the other test gift.
  overlay.OpenGiftUIForm(nullptr);
  StepUntilState(kHearts, kComplete);
}

TEST_F(Gift, LeavingAtAnyFrameLeavesNothingBehind) {
  // The small numbers leave while the gift is still being loaded, the last after about a second.
  for (const int frames : {0, 1, 2, 3, 4, 5, 6, 60}) {
    SCOPED_TRACE(frames);
    GoLive();
    Send(OverLive(kHearts));
    Step(frames);
    ExpectToLeaveNothingBehind();

    Send(devhost::GiftSceneMessage(kHearts, SampleUser(kManWithBuff), SampleUser(kWoman)));
    // The frames are counted from the moment the scene is announced, not from the message that
    // asked for it.
    StepUntil("the scene", [&] { return !Messages(devhost::outgoing::kSceneLoaded).empty(); });
    Step(frames);
    ExpectToLeaveNothingBehind();
  }

  GoLive();
  host().Hold({kOutfit});
  Send(OverLive(kHearts));
  // Leaves with the outfits asked for and not answered, so the avatars are still waiting when the
  // gift goes.
  AwaitHeld(kOutfit);
  ExpectToLeaveNothingBehind();
}

}  // namespace
}  // namespace corvane

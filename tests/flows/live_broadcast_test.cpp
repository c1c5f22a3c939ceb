/*
 * Plays the live broadcast scene step by step: host messages and touches go in, and bones, morph
 * weights, camera place, widgets and outgoing messages are read back. Most tests enter with GoLive
 * before they send face frames or gestures; the zoom and leaving tests enter by hand, because they
 * need the scene while it still loads. Poses are compared within a margin, as the idle animation
 * keeps moving the avatar.
 */
#include "shows/live_broadcast.h"

#include <algorithm>
#include <cmath>

#include "avatar/character_live.h"
#include "avatar/decorations.h"
#include "flows/shows_test.h"
#include "host/face_performance.h"

namespace corvane {
namespace {

using namespace testing;

class Live : public ShowsTest {
 protected:
  void GoLive() { Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast"); }

  static CharacterLive& Avatar() { return *Shown<CharacterLive>().at(0); }
  static Vec3 CameraPlace() {
    return LiveBroadcast::GetInstence()->liveCamera->Object().LocalPosition();
  }

  // 52 weights make a full set; a later test sends 51, of which none is applied.
  static Json Face(double weight, double yaw = 0, size_t count = 52) {
    return {{"headYaw", yaw}, {"blendshape", std::vector(count, weight)}};
  }

  void SendFace(const Json& frame) {
    Send(devhost::FaceMessage(frame));
    Step();
  }

  /// The weight of a tracked shape, the first by default, on each mesh that has it.
  static std::vector<float> TrackedWeights(
      Constant::BSLocation location = Constant::BSLocation::EyeBlinkLeft) {
    // Value 0 gives "blendshape.A01". The two digits matter because the name is sought as a
    // substring, and A1 would also be found in A10.
    const std::string name = fmt::format("blendshape.A{:02}", static_cast<int>(location) + 1);
    std::vector<float> weights;
    for (const auto slot : {Constant::NodeType::BODY, Constant::NodeType::Eyebrow}) {
      for (const auto& mesh : Avatar().WornPart(slot)->Parts->Renderers()) {
        for (size_t shape = 0; shape < mesh->MorphTargets().size(); ++shape) {
          if (Contains(mesh->MorphTargets()[shape].name, name))
            weights.push_back(mesh->MorphWeights()[shape]);
        }
      }
    }
    // Each() passes on an empty list, so a check needs Not(IsEmpty()) as well to show that a shape
    // was found.
    return weights;
  }

  /// Degrees by which the head is turned about the spine, against the neck.
  static float HeadYaw() {
    // Folds the angle into -180 to 180: 350 reads as -10.
    return std::remainder(Avatar().Object().FindDescendant("Bip001 Head")->LocalEuler().x, 360.f);
  }

  /// Two fingers, `gap` pixels apart, for one frame.
  void Fingers(float gap) {
    const Point fingers[] = {{200 - gap / 2, 300}, {200 + gap / 2, 300}};
    host().Touch(fingers);
    Step();
  }

  /// Whether the picture in the zoom guide changes within half a second.
  bool GuideMoves() {
    const Widget guide = Find("Guide");
    const Image before = Screenshot();
    StepSeconds(0.5);
    const Image after = Screenshot();
    for (int y = guide.y; y < guide.y + guide.height; ++y) {
      for (int x = guide.x; x < guide.x + guide.width; ++x) {
        if (before.At(x, y) != after.At(x, y)) return true;
      }
    }
    return false;
  }

  void Lift() {
    host().Touch({});
    Step(2);
  }

  // Margin for the idle animation, which keeps turning the head while a face frame holds.
  static constexpr float kIdleSway = 5;  // Degrees.
};

TEST_F(Live, ShowsTheBroadcasterAndTellsTheHostOnce) {
  GoLive();
  EXPECT_THAT(State().forms, ElementsAre("LiveBoardcastForm"));
  EXPECT_EQ(Avatar().Object().LocalScale(), Vec3(1));
  EXPECT_EQ(LiveBroadcast::GetInstence()->cameraImage->ShownTexture()->path,
            BackgroundTexturePath(Avatar().EntityData->WearingData->bgImageID));
  EXPECT_THAT(Messages(devhost::outgoing::kSceneLoaded),
              ElementsAre(Json{{"messageType", "8"}, {"scene", "3"}}));
  EXPECT_FALSE(Shows("GiftBtnClick"));
}

TEST_F(Live, AFaceFrameIsInTheVeryNextPictureAndHoldsForHalfASecond) {
  GoLive();
  const Image neutral = Screenshot();
  SendFace(Face(0.5, 90));
  EXPECT_THAT(TrackedWeights(), AllOf(Not(IsEmpty()), Each(50)));
  EXPECT_NEAR(HeadYaw(), 35, kIdleSway);
  EXPECT_GT(Difference(neutral, Screenshot()), 0.02);

  // With the step in SendFace this is the 29th frame, and the next check comes at the 33rd; half a
  // second lies between them at 60 steps a second.
  Step(28);
  EXPECT_THAT(TrackedWeights(), Each(50));
  EXPECT_NEAR(HeadYaw(), 35, kIdleSway);
  Step(4);
  EXPECT_THAT(TrackedWeights(), Each(0));
  EXPECT_NEAR(HeadYaw(), 0, kIdleSway);
}

TEST_F(Live, AWeightBeyondZeroToOneDrivesItsShapeNoFurtherThanTheEnd) {
  GoLive();
  const auto jaw = Constant::BSLocation::JawOpen;
  const std::pair<double, float> weights[] = {{4, 100}, {1, 100}, {0.25, 25}, {-2, 0}};
  for (const auto& [sent, driven] : weights) {
    SCOPED_TRACE(sent);
    // The other shapes stay at 0.5, so the last check shows that the extreme weight reaches no
    // neighbour.
    Json frame = Face(0.5);
    frame["blendshape"][static_cast<size_t>(jaw)] = sent;
    SendFace(frame);
    EXPECT_THAT(TrackedWeights(jaw), AllOf(Not(IsEmpty()), Each(driven)));
    EXPECT_THAT(TrackedWeights(), Each(50));
  }
}

struct HeadTurn {
  const char* key;
  double degrees;
  Vec3 headOffset;  // Of the neck and the head; the spine turns half as far.
};

TEST_F(Live, EachHeadAngleTurnsItsOwnAxisOfTheNeckTheHeadAndTheSpine) {
  GoLive();
  const char* bones[] = {"Bip001 Neck", "Bip001 Head", "Bip001 Spine"};
  // An angle is scaled by 7/12 and limited to 35: -30 gives -17.5, while 90 would give 52.5 and
  // stops at 35. The spine then gets half, 17.5.
  const HeadTurn turns[] = {{"headYaw", 90, {35, 0, 0}},
                            {"headYaw", -30, {-17.5f, 0, 0}},
                            {"headRoll", 30, {0, -17.5f, 0}},
                            {"headPitch", -30, {0, 0, 17.5f}}};
  for (const HeadTurn& turn : turns) {
    SCOPED_TRACE(fmt::format("{} {}", turn.key, turn.degrees));
    // The second outlasts the hold of the last frame; otherwise `before` would contain the
    // previous turn.
    StepSeconds(1);  // Back to neutral.
    std::vector<Vec3> before;
    for (const char* bone : bones)
      before.push_back(Avatar().Object().FindDescendant(bone)->LocalEuler());
    SendFace({{turn.key, turn.degrees}});
    for (size_t i = 0; i < std::size(bones); ++i) {
      SCOPED_TRACE(bones[i]);
      const Vec3 after = Avatar().Object().FindDescendant(bones[i])->LocalEuler();
      // The animation moves a bone by far less than a degree from one frame to the next.
      const Vec3 expected = turn.headOffset * (i == 2 ? 0.5f : 1.f);
      // The remainder keeps a crossing of 0 small: from 359 to 1 counts as 2, not -358.
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(std::remainder(after[axis] - before[i][axis], 360.f), expected[axis], 1);
    }
  }
}

TEST_F(Live, TheHeadDoesNotDriftOverTenMinutesOfFrames) {
  GoLive();
  const SceneObject& head = *Avatar().Object().FindDescendant("Bip001 Head");
  const Quat before = head.WorldRotation();
  for (int frame = 0; frame < 10 * 60 * 30; ++frame) {
    Send(devhost::FaceMessage(devhost::PerformFace(frame / 30.0)));
    Step(2);
  }
  SendFace(Face(0));
  // The angle between two rotations is 2 acos |dot|. The absolute value is needed because q and -q
  // are the same rotation, and the min because a dot rounded above 1 would make acos return NaN.
  const float turned =
      2 * std::acos(std::min(1.f, std::abs(glm::dot(before, head.WorldRotation()))));
  EXPECT_LT(glm::degrees(turned), 2 * kIdleSway);
}

TEST_F(Live, ABadFaceFrameIsNamedAndNotApplied) {
  GoLive();
  Json huge = Face(1), word = Face(1);
  // Finite as a double, but beyond the range of a float.
  huge["headPitch"] = 1e300;
  word["blendshape"][51] = "NaN";
  for (const std::string& text : {WriteJson(huge), WriteJson(word), WriteJson(Json::array({1})),
                                  std::string(R"({"headYaw": Infinity})")}) {
    SCOPED_TRACE(text);
    // A good frame first gives the pose that must survive: an applied Face(1) would show weights
    // of 100 and a yaw of 0 instead.
    SendFace(Face(0.5, 90));
    Send({{"messageType", "5"}, {"BS", text}});
    Step();
    EXPECT_THAT(TakeProblems(), Not(IsEmpty()));
    EXPECT_THAT(TrackedWeights(), Each(50));
    EXPECT_NEAR(HeadYaw(), 35, kIdleSway);
  }

  Send({{"messageType", "5"}, {"BS", ""}});
  // The yaw of 0 is taken although the weights are not; they keep the 50 of the last good frame.
  SendFace(Face(1, 0, 51));
  EXPECT_THAT(TrackedWeights(), Each(50)) << "too few weights move only the head";
  EXPECT_NEAR(HeadYaw(), 0, kIdleSway);
}

// Camera places expected for one user; after100Pixels is counted from the farthest.
struct Zoom {
  const char* user;
  Vec3 farthest, after100Pixels, nearest;
};

class LiveZoom : public Live, public WithParamInterface<Zoom> {};

TEST_P(LiveZoom, PinchAndSliderZoomBetweenTheLimits) {
  const Zoom& zoom = GetParam();
  options.user = zoom.user;
  Start();
  // The scene starts long before the outfit tells the user's gender.
  host().Hold({kOutfit});
  Send(devhost::LiveMessage());
  StepSeconds(2);
  ReleaseRequests();
  Settle("ProcedureLiveBroadcast");
  EXPECT_THAT(CameraPlace(), IsAt(zoom.farthest));

  // The first frame of two fingers only sets the gap to measure from, so the camera stays until
  // the gap changes.
  Fingers(100);
  EXPECT_THAT(CameraPlace(), IsAt(zoom.farthest));
  Fingers(200);
  EXPECT_THAT(CameraPlace(), IsAt(zoom.after100Pixels));
  // This gap and the next ask for more than the whole way, so the camera must stop at its limits.
  Fingers(1500);
  EXPECT_THAT(CameraPlace(), IsAt(zoom.nearest));
  Fingers(10);
  EXPECT_THAT(CameraPlace(), IsAt(zoom.farthest));
  EXPECT_THAT(Avatar().Object().LocalRotation() * kForward, IsAt(-kForward))
      << "a pinch is no drag";
  Lift();

  // The handle is at the bottom because the last pinch went to the farthest place; the top means
  // the nearest.
  const Point bottom = devhost::CentreOf(Find("Handle"));
  Drag(bottom, {bottom.x, 0});
  EXPECT_LT(glm::distance(CameraPlace(), zoom.nearest), 0.05f);
  Fingers(1500);
  Fingers(10);
  Lift();
  EXPECT_EQ(devhost::CentreOf(Find("Handle")).y, bottom.y) << "the slider follows a pinch";
}

// 100 pixels cover a tenth of the way: for 1001 z runs from -14.23 to -6, which is 8.23, so it
// moves by 0.82 to -13.41.
INSTANTIATE_TEST_SUITE_P(
    Genders, LiveZoom,
    Values(Zoom{"1001", {0, 1.1f, -14.23f}, {0, 1.13f, -13.41f}, {0, 1.4f, -6}},
           Zoom{"1002", {0, 1.1f, -16.06f}, {0, 1.137f, -15.06f}, {0, 1.47f, -6.2f}}),
    [](const auto& test) { return std::string(test.param.user); });

TEST_F(Live, TheGuideShowsOnceAndEndsAtTheFirstPress) {
  GoLive();
  EXPECT_TRUE(Shows("Guide") && Shows("GuideText"));
  Tap("Guide");
  EXPECT_FALSE(Shows("Guide") || Shows("GuideText"));
  // A new start must still know that the guide has ended.
  Start();
  GoLive();
  EXPECT_FALSE(Shows("Guide") || Shows("GuideText"));
}

TEST_F(Live, TheGuideHidesWithTheSliderWhileGiftsPlayAndComesBackUnlessItHasEnded) {
  GoLive();
  const auto guide = [&] { return Shows("Guide") && Shows("GuideText"); };
  ASSERT_TRUE(guide());
  // The order matters: the first pass leaves the guide alive for the second, which ends it for
  // good.
  for (const bool startLive : {false, true}) {
    SCOPED_TRACE(startLive ? "the live starts during the gifts" : "nothing happens");
    for (const int gift : {95071, 95100}) {
      Send(devhost::GiftOverLiveMessage(gift, SampleUser(kManWithBuff), SampleUser(kWoman)));
      StepSeconds(0.5);
    }
    EXPECT_FALSE(Shows("ZoomSlider") || Shows("Guide") || Shows("GuideText"));
    if (startLive) Send(devhost::StartLiveMessage());
    StepUntil("the gifts' end", [&] { return Shows("ZoomSlider"); });
    EXPECT_FALSE(HasForm("LiveGiftForm")) << "the slider came back before the last gift's end";
    EXPECT_EQ(guide(), !startLive);
    if (!startLive) {
      EXPECT_TRUE(GuideMoves());
    }
  }
}

TEST_F(Live, StartingTheLiveEndsTheGuideAndTheTurning) {
  GoLive();
  Send(devhost::StartLiveMessage());
  Step();
  EXPECT_FALSE(Shows("Guide"));

  GoLive();
  const auto facing = [] { return Avatar().Object().LocalRotation() * kForward; };
  // Turns the avatar first, so the last check covers both the return to the front at the start of
  // the live and the drag that no longer turns.
  Drag({100, 300}, {250, 300});
  EXPECT_THAT(facing(), Not(IsAt(-kForward)));
  Send(devhost::StartLiveMessage());
  Drag({100, 300}, {250, 300});
  EXPECT_THAT(facing(), IsAt(-kForward));
}

TEST_F(Live, LeavingAtAnyFrameOfTheLoadLeavesNothingBehind) {
  options.user = kNewcomer;
  Start();
  // Leaves after 0 to 7 frames of the scene, then once more below with the outfit request still
  // unanswered.
  for (int frames = 0; frames < 8; ++frames) {
    SCOPED_TRACE(frames);
    Send(devhost::LiveMessage());
    StepUntilProcedure("ProcedureLiveBroadcast");
    Step(frames);
    ExpectToLeaveNothingBehind();
    EXPECT_FALSE(LiveBroadcast::GetInstence());
  }
  ChangeSceneHoldingOutfits(devhost::LiveMessage());
  Settle("ProcedureLiveBroadcast");
  ASSERT_EQ(host().Held().size(), 1u);
  ExpectToLeaveNothingBehind();
}

}  // namespace
}  // namespace corvane

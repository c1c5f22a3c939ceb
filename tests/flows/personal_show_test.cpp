/*
 * Drives the personal show scene with taps, drags and stepped time, then checks what is on screen
 * and which messages went out. The fixture's helpers find avatars, badge and pose cells afresh on
 * each call, so a test may use them again after the scene has changed. Most tests enter through
 * Visit, open photo mode with PressPhoto, choose with TapPose and compare both avatars with a
 * table row or with the unposed stance. Tests about loading hold back the outfit answers instead
 * and release or fail them at a chosen moment.
 */
#include <algorithm>

#include "avatar/character_buff.h"
#include "avatar/character_single.h"
#include "avatar/decorations.h"
#include "avatar/main_camera.h"
#include "data/tables.h"
#include "engine/gfx/png.h"
#include "engine/io/digest.h"
#include "engine/scene/collider.h"
#include "flows/shows_test.h"
#include "shell/core/user_account.h"

namespace corvane {
namespace {

using namespace testing;

class PersonalShow : public ShowsTest {
 protected:
  void Visit(const char* owner = kManWithBuff) {
    Enter(devhost::ShowMessage(SampleUser(owner)), "ProcedurePersonalShow");
  }

  void PressPhoto() {
    Tap("OnClickPhoto");
    StepSeconds(0.3);
  }

  // Finds the cell by its picture, since its place on screen changes as the list scrolls. A
  // failure here returns from this helper alone, so the calling test runs on.
  void TapPose(size_t index) {
    const std::string icon = AllRows<DRPose>()[index].AssetName + ".png";
    for (int swipe = 0; swipe < 10; ++swipe) {
      const std::vector<Widget> cells = FindAll("PoseIcon");
      for (const Widget& cell : cells) {
        // A cell counts only when its centre is more than 10 inside the right edge: at a width of
        // 540, 529 is tapped and 530 calls for another swipe.
        const bool reachable = devhost::CentreOf(cell).x < static_cast<float>(options.width - 10);
        if (reachable && cell.image.value_or("").ends_with(icon)) return Tap(cell);
      }
      const float y = devhost::CentreOf(cells.at(0)).y;
      Drag({400, y}, {150, y});
      StepSeconds(0.5);
    }
    FAIL() << "no cell shows " << icon;
  }

  /// Null while it is not shown.
  static CharacterSingle* Avatar(bool mine) {
    for (CharacterSingle* avatar : Shown<CharacterSingle>()) {
      if (avatar->EntityData->IsMe == mine) return avatar;
    }
    return nullptr;
  }

  static SceneObject& Badge() { return Shown<CharacterBuff>().at(0)->Object(); }
  // The badge's object exists even for an owner without a buff, so visibility is read from its two
  // pictures.
  static bool BadgeShows() {
    return Badge().FindChild("anchor")->ActiveSelf() || Badge().FindChild("giver")->ActiveSelf();
  }

  // Tries a grid of points 8 apart. Taps count y from the top and ScreenRay from the bottom, hence
  // the flip: at height 960, y = 200 becomes 760.
  std::vector<Point> PointsOnBadge() const {
    std::vector<Point> points;
    for (int y = 0; y < options.height; y += 8) {
      for (int x = 0; x < options.width; x += 8) {
        const auto* hit = RaycastColliders(Camera::Main()->ScreenRay(Vec2(x, options.height - y)));
        if (hit && &hit->Object() == &Badge()) points.push_back({float(x), float(y)});
      }
    }
    return points;
  }

  // The null check leaves this helper before the pointer is used. Rotation is compared by where it
  // turns the forward vector, so yaws of 180 and -180 count as equal.
  static void ExpectStance(bool mine, Vec3 position, Vec3 scale, float yaw, int action) {
    const CharacterSingle* avatar = Avatar(mine);
    ASSERT_TRUE(avatar);
    EXPECT_THAT(avatar->Object().LocalPosition(), IsAt(position));
    EXPECT_THAT(avatar->Object().LocalScale(), IsAt(scale));
    EXPECT_THAT(avatar->Object().LocalRotation() * kForward, IsAt(AngleAxis(yaw, kUp) * kForward));
    EXPECT_EQ(avatar->CharacterAnimation.CurrentAnimation(), action);
  }

  // The left half of a row belongs to the user's own avatar, the right half to the owner's.
  static void ExpectPose(const DRPose& row) {
    ExpectStance(true, row.LeftPosePos, row.LeftPoseScale, row.LeftPoseRotation.y,
                 row.LeftActionId);
    ExpectStance(false, row.RightPosePos, row.RightPoseScale, row.RightPoseRotation.y,
                 row.RightActionId);
  }

  // Both avatars must exist even without a pose: the own one waits at z = 100 while the owner
  // stands at the origin.
  static void ExpectNoPose() {
    ExpectStance(true, {0, 0, 100}, Vec3(1), 180, 0);
    ExpectStance(false, Vec3(0), Vec3(1), 180, 0);
  }

  // Fits only owners with a buff, because the badge must be showing.
  void ExpectViewing() {
    ExpectNoPose();
    EXPECT_THAT(State().forms, ElementsAre("PersonalShowForm"));
    EXPECT_TRUE(Shows("OnClickPhoto"));
    EXPECT_FALSE(Shows("OnClickCaptureImage") || Shows("OnClickDisablePhoto"));
    EXPECT_TRUE(BadgeShows());
  }
};

TEST_F(PersonalShow, ShowsTheOwnerBeforeTheirBackgroundWithAnOrbitingBadge) {
  Visit();
  ExpectViewing();
  EXPECT_EQ(Avatar(false)->EntityData->Gender, UserGender::Male);
  const int background = Avatar(false)->EntityData->WearingData->bgImageID;
  // With equal backgrounds the next check would pass whichever avatar's background was used.
  ASSERT_NE(background, Avatar(true)->EntityData->WearingData->bgImageID);
  EXPECT_EQ(Shown<MainCamera>().at(0)->cameraImage->ShownTexture()->path,
            BackgroundTexturePath(background));

  const Vec3 before = Badge().LocalPosition();
  Step(300);  // Half a turn.
  // Half a turn negates x and z and keeps the height, so (0.4, 1.5, 0) would become (-0.4, 1.5,
  // 0).
  EXPECT_THAT(Badge().LocalPosition(), IsAt(Vec3(-before.x, 1.5f, -before.z)));
  EXPECT_NEAR(std::hypot(before.x, before.z), 0.4, 1e-3);
}

TEST_F(PersonalShow, TheBadgeSwapsItsPicturesAndTellsTheTimeLeftWhenTouched) {
  Visit();
  Shown<CharacterBuff>().at(0)->ShowBuff();
  StepUntil("the giver's picture", [] { return Badge().FindChild("giver")->ActiveSelf(); });
  EXPECT_FALSE(Badge().FindChild("anchor")->ActiveSelf());
  // The two steps bracket the swap: the anchor must return between 2.3 and 2.5 seconds after the
  // giver's picture was seen.
  StepSeconds(2.3);
  EXPECT_FALSE(Badge().FindChild("anchor")->ActiveSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(Badge().FindChild("anchor")->ActiveSelf());

  const std::vector<Point> onBadge = PointsOnBadge();
  ASSERT_FALSE(onBadge.empty());
  Tap(onBadge[onBadge.size() / 2]);
  StepSeconds(0.6);
  EXPECT_THAT(State().widgets,
              Contains(Field(&Widget::text, Optional(ContainsRegex("[0-9]:[0-9]{2}:[0-9]{2}")))));
}

TEST_F(PersonalShow, AnOwnerWithoutABuffOrAnOutfitStandsThereWithoutABadge) {
  Visit(kNewcomer);
  ExpectNoPose();
  EXPECT_FALSE(BadgeShows());

  Tolerate("");
  ChangeSceneHoldingOutfits(devhost::ShowMessage(SampleUser(kManWithBuff)));
  Settle("ProcedurePersonalShow");
  PressPhoto();
  EXPECT_FALSE(HasForm("PosePanelForm")) << "there is nobody to pose with yet";
  // This owner shows a badge in other tests, so its absence here comes from the failed outfit.
  FailRequest(kOutfit);
  StepSeconds(0.3);
  ExpectNoPose();
  EXPECT_FALSE(BadgeShows());
}

TEST_F(PersonalShow, EveryPoseIsSharedAsAPictureOfBothAvatarsAndTheBackground) {
  Visit();
  Camera& camera = *Shown<MainCamera>().at(0)->cameraCom;
  const uint32_t mask = std::exchange(camera.mask, 1);  // The backdrop's layer alone.
  const Image backdrop = camera.Render(540, 910);
  camera.mask = mask;
  ASSERT_GT(Difference(backdrop, Image(540, 910, backdrop.At(0, 0))), 0.3);

  // Keeps the loop from passing on an empty or nearly empty table.
  ASSERT_GE(AllRows<DRPose>().size(), 4u);
  for (size_t index = 0; index < AllRows<DRPose>().size(); ++index) {
    SCOPED_TRACE(index);
    // The counts below, one picture and two reports, are for this round alone.
    sent.clear();
    PressPhoto();
    EXPECT_FALSE(BadgeShows() || Shows("OnClickPhoto") || Shows("Selected"));
    TapPose(index);
    Tap("OnRealdyClick");
    StepSeconds(1);
    ExpectPose(AllRows<DRPose>()[index]);
    Tap("OnClickCaptureImage");
    ExpectViewing();

    const std::vector<Json> shared = Messages(devhost::outgoing::kShareImage);
    ASSERT_EQ(shared.size(), 1u);
    const std::string png = DecodeBase64(shared[0].at("imageBytes").get<std::string>()).value();
    const Image picture = DecodePng(AsBytes(png));
    ASSERT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(540, 910));
    // Each side is checked by itself, so one missing avatar fails its half. The lower bound
    // demands an avatar, the upper one that enough of the backdrop remains.
    EXPECT_THAT(Difference(picture, backdrop, 0, 0.45), AllOf(Gt(0.1), Lt(0.6)));
    EXPECT_THAT(Difference(picture, backdrop, 0.55, 1), AllOf(Gt(0.1), Lt(0.6)));

    const std::vector<Json> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].at("params").is_null());
    EXPECT_EQ(reports[1].at("params"), "");
    EXPECT_EQ(reports[1].at("position"),
              fmt::format("{}_fuclist_{}", JsonToText(reports[0].at("position")), index));
  }
}

TEST_F(PersonalShow, ATallScreenSeesAsMuchOfThePairsWidth) {
  options.height = 1260;
  Visit();
  const Camera& camera = *Shown<MainCamera>().at(0)->cameraCom;
  const Mat4 tall = camera.ScreenView().projection;
  EXPECT_FLOAT_EQ(tall[0].x, camera.TargetView({540, 960}).projection[0].x);
  // Equal products mean that shapes are not stretched: at 540 by 1260 the vertical scale is
  // 540/1260, about 0.43, of the horizontal one.
  EXPECT_FLOAT_EQ(tall[0].x * 540, tall[1].y * 1260);
}

TEST_F(PersonalShow, OnePoseAtATimeIsSelectedAndOnlyASelectedOneCanBeConfirmed) {
  Visit();
  PressPhoto();
  // Confirming with nothing selected must leave the panel open, or the next TapPose would find no
  // cells.
  Tap("OnRealdyClick");
  TapPose(0);
  TapPose(2);
  ExpectPose(AllRows<DRPose>()[2]);
  EXPECT_EQ(FindAll("Selected").size(), 1u);

  // A second tap on the selected pose clears it and returns both avatars to the unposed stance.
  TapPose(2);
  ExpectNoPose();
  EXPECT_FALSE(Shows("Selected"));
  Tap("OnRealdyClick");
  EXPECT_TRUE(HasForm("PosePanelForm"));
}

TEST_F(PersonalShow, EveryWayOutOfPhotoModeLeadsBackToViewing) {
  Visit();
  const std::function<void()> ways[] = {
      [&] { Tap("OnCloseClick"); },
      [&] {
        Tap(Point{270, 200});
      },
      [&] { Tap("OnRealdyClick"), Tap("OnClickDisablePhoto"); },
  };
  for (const auto& leave : ways) {
    PressPhoto();
    TapPose(1);
    leave();
    ExpectViewing();
  }
  EXPECT_THAT(Messages(devhost::outgoing::kShareImage), IsEmpty());
}

TEST_F(PersonalShow, ThePhotoGuideShowsThreeTimesOrUntilTheButtonIsUsed) {
  // The count has to survive Start, as the fourth round expects no guide.
  for (const bool shows : {true, true, true, false}) {
    Start();
    Visit();
    EXPECT_EQ(Shows("PhotoGuide"), shows);
  }

  // With the count gone the guide could show three more times, but one press of the button ends it
  // after the first.
  GameEntry::Setting().Remove("settingPhotographTipCount");
  Visit();
  PressPhoto();
  EXPECT_FALSE(Shows("PhotoGuide"));
  Visit();
  EXPECT_FALSE(Shows("PhotoGuide"));
}

TEST_F(PersonalShow, AUserWithoutAnOutfitIsOfferedTheEditorThreeTimes) {
  options.user = kNewcomer;
  Visit();
  PressPhoto();
  Tap("ConfirmButton");
  Settle("ProcedurePinch");
  EXPECT_THAT(Shown<CharacterSingle>(), IsEmpty());
  EXPECT_THAT(Shown<MainCamera>(), IsEmpty());
  EXPECT_FALSE(HasForm("PersonalShowForm"));

  Visit();
  // The accepted offer above was the first, so two refusals use up the three and the next press
  // opens the panel.
  for (int offer = 2; offer <= 3; ++offer) {
    PressPhoto();
    EXPECT_FALSE(HasForm("PosePanelForm") || BadgeShows());
    Tap("CancelButton");
    StepSeconds(0.3);
    ExpectViewing();
  }
  PressPhoto();
  EXPECT_THAT(State().forms, ElementsAre("PersonalShowForm", "PosePanelForm"));
}

TEST_F(PersonalShow, APoseChosenBeforeTheOwnAvatarIsThereAppliesWhenItAppears) {
  options.user = kNewcomer;  // Nothing is cached, so the own outfit is asked for again.
  Start();
  // Marks all three offers as used, so that PressPhoto opens the pose panel and not the dialog.
  GameEntry::Setting().SetInt("settingWearingTipCount", 3);
  ChangeSceneHoldingOutfits(devhost::ShowMessage(SampleUser(kManWithBuff)));
  Settle("ProcedurePersonalShow");
  // Lets the owner appear while the own outfit stays held, which the null check below confirms.
  host().Release(kOutfit);
  StepSeconds(0.3);
  PressPhoto();
  TapPose(1);
  ASSERT_FALSE(Avatar(true));

  ReleaseRequests();
  StepUntil("the own avatar", [] { return Avatar(true) && Avatar(true)->GetFirstLoadFinish(); });
  ExpectPose(AllRows<DRPose>()[1]);
  // Checks again later that nothing resets the pose once the avatar has loaded.
  StepSeconds(0.3);
  ExpectPose(AllRows<DRPose>()[1]);
}

TEST_F(PersonalShow, LeavingAtAnyFrameOfTheLoadLeavesNothingBehind) {
  Start();
  // Leaves after 0 to 7 frames, without waiting for the scene to settle.
  for (int frames = 0; frames < 8; ++frames) {
    SCOPED_TRACE(frames);
    Send(devhost::ShowMessage(SampleUser(kManWithBuff)));
    StepUntilProcedure("ProcedurePersonalShow");
    Step(frames);
    ExpectToLeaveNothingBehind();
  }
}

TEST_F(PersonalShow, LeavingDropsLateOutfitsAndClosesTheDialogAndThePanel) {
  options.user = kNewcomer;
  Start();
  ChangeSceneHoldingOutfits(devhost::ShowMessage(SampleUser(kManWithBuff)));
  Settle("ProcedurePersonalShow");
  // Both outfits, the owner's and the user's own, must still be pending when the scene is left.
  ASSERT_EQ(host().Held().size(), 2u);
  ExpectToLeaveNothingBehind();

  for (const char* form : {"DialogForm", "PosePanelForm"}) {
    Visit();
    PressPhoto();
    ASSERT_TRUE(HasForm(form));
    ExpectToLeaveNothingBehind();
    // Set at the end of the first round, so the dialog comes up in that round and the panel in the
    // second.
    GameEntry::Setting().SetInt("settingWearingTipCount", 3);
  }
}

}  // namespace
}  // namespace corvane

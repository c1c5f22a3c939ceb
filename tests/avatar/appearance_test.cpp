/*
 * Checks that what is chosen for an avatar can be seen on it. Small pictures taken before and
 * after a choice are compared pixel by pixel, and the head's morph weights and material names are
 * read where a picture would tell too little. Most tests find the module started by SetUp; the
 * last one uses the plain AvatarTest, because its table has to be replaced before Start.
 */
#include "avatar/avatar_test.h"
#include "avatar/blend_shape_utils.h"
#include "engine/gfx/camera.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AppearanceTest : public AvatarTest {
 protected:
  void SetUp() override { Start(); }

  /// A picture of what lies within `span` around that height. Time stands, so only outfits differ.
  Image Picture(float height, float span) {
    GameEntry::Base().SetGameSpeed(0);
    Step(1);
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    // From 10 units away, an angle of span / 10 radians covers about `span`: 0.4 gives 0.04
    // radians, or about 2.3 degrees.
    camera.fieldOfView = glm::degrees(span / 10);
    camera.Object().SetLocalPosition({0, height, -10});
    Image picture = camera.Render(96, 96);
    camera.Object().Destroy();
    return picture;
  }

  static int CountDiffering(const Image& a, const Image& b) {
    int count = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
      const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
      // A pixel counts when its three channel differences add up to more than 24, so 8 + 8 + 8
      // still passes as equal. Both pictures must have the same size, since `b` is read at the
      // indexes of `a`.
      count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
    }
    return count;
  }

  static SkinnedMeshRenderer& Head(const CharacterBase& avatar) {
    return avatar.Object().FindDescendant("female_body_head_base")->Require<SkinnedMeshRenderer>();
  }

  static std::vector<std::string> Blushes(const CharacterBase& avatar) {
    std::vector<std::string> names;
    for (const auto& material : Head(avatar).materials) {
      if (Contains(material->name, "saihong")) names.push_back(material->name);
    }
    return names;
  }
};

TEST_F(AppearanceTest, EachKindOfChoiceShowsInThePixels) {
  struct Case {
    Item item;
    float height, span;
  };
  CharacterSingle& avatar = Dressed(ShowWoman());
  // The choices pile up on one avatar, so each case is compared with the picture just before it
  // and not with the default outfit.
  for (const Case& c : {Case{{kBlush, "FF0040"}, 1.5f, 0.4f},
                        {kOtherEyes, 1.5f, 0.4f},
                        {kOtherFace, 1.5f, 0.4f},
                        {{kOtherFace, "503020"}, 0.9f, 0.8f},
                        {{kHair, "2040FF"}, 1.6f, 0.4f},
                        {kDress, 0.9f, 0.8f}}) {
    const Image before = Picture(c.height, c.span);
    // Two pictures with no choice between them must agree, or the difference counted below could
    // come from movement.
    ASSERT_EQ(CountDiffering(before, Picture(c.height, c.span)), 0);
    Select(avatar, c.item);
    Dressed(avatar);
    EXPECT_GT(CountDiffering(before, Picture(c.height, c.span)), 60)
        << c.item.id << " " << c.item.color;
  }
}

TEST_F(AppearanceTest, AFeatureTurnsOnOneShapeOfItsGroup) {
  CharacterSingle& avatar = Dressed(ShowWoman({kOtherEyes}));
  // The second pair of eyes replaces the first, so among the shapes with "eye" in their name the
  // earlier one has to be back at 0.
  Select(avatar, kOtherEyes + 1);
  const std::vector<std::string> names = BlendShapeUtils::ReadAllBS(Head(avatar));
  for (size_t i = 0; i < names.size(); ++i) {
    if (!Contains(names[i], "eye")) continue;
    EXPECT_EQ(Head(avatar).MorphWeights()[i], Contains(names[i], "eye_03") ? 100 : 0) << names[i];
  }
}

TEST_F(AppearanceTest, MakeupGoesOnlyToWhoAskedForItAndTheLastChoiceStays) {
  CharacterSingle& plain = Dressed(ShowWoman());
  CharacterSingle& madeUp = Dressed(ShowWoman({kBlush}));
  EXPECT_THAT(Blushes(plain), IsEmpty());
  EXPECT_THAT(Blushes(madeUp), ElementsAre("female_body_saihong_01"));

  // No step runs between these requests, so they overlap: one avatar returns to its first blush
  // while the other asks for the one just given up.
  Select(madeUp, kOtherBlush);
  Select(madeUp, kBlush);
  Select(plain, kOtherBlush);
  Step(3);
  EXPECT_THAT(Blushes(madeUp), ElementsAre("female_body_saihong_01"));
  EXPECT_THAT(Blushes(plain), ElementsAre("female_body_saihong_02"));

  // Taking the blush off has to work at once, as no step runs before the check.
  Select(madeUp, kBlush, false);
  EXPECT_THAT(Blushes(madeUp), IsEmpty());
}

TEST_F(AvatarTest, AFeatureWhoseAssetNamesNoShapeIsReportedAndTheRestIsWorn) {
  constexpr std::string_view kTable = "Assets/Game/UpdateOnLoad/DataTables/CharacterDec.txt";
  ReplaceAsset(kTable,
               ReplaceAll(AsText(ReadFile(options.content / kTable)), "female_eye_02", "round"));
  Start();
  EXPECT_THAT(Worn(Dressed(ShowWoman({kOtherEyes, kHat}))), testing::Contains(kHat));
  EXPECT_THAT(TakeProblems(), ElementsAre(testing::HasSubstr("'round'")));
}

}  // namespace
}  // namespace corvane

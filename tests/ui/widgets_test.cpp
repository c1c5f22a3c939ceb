/*
 * Checks UI widgets and a list model through the state they expose: mesh vertices, hit tests,
 * logged clicks, shown pictures, text and host messages. Widget tests pass a JSON scene to Show,
 * then set fields, tap widgets by name or call Step, which lets loading, sliding and playback
 * advance before the next check. Positions are measured from the centre of a rectangle with y
 * pointing up. The list needs no scene, so a small concrete subclass in a plain TEST drives it.
 */
#include "shell/core/user_account.h"
#include "ui/loop_list.h"
#include "ui/select_image_button.h"
#include "ui/select_text_button.h"
#include "ui/switch_button.h"
#include "ui/ui_test.h"
#include "ui/webp_player.h"

namespace corvane {
namespace {

using testing::HasSubstr;
using WidgetTest = UiTest;

TEST_F(WidgetTest, ARoundedRectIsAShadowAFillAndABorder) {
  auto& rect = Show(R"({"components": {"Rect": {"size": [200, 40]}, "RoundedRect": {}}})")
                   .Require<RoundedRect>();
  ASSERT_EQ(rect.CurrentMesh().vertices.size(), 8u);
  EXPECT_EQ(rect.CurrentMesh().vertices[7].channel2, Vec2(10, 3));

  rect.SetEnableBorder(false);
  rect.enableShadow = true;
  rect.fillStyle = RoundedRect::FillStyle::HorizontalForward;
  rect.fillAmount = 0.25f;
  const auto& vertices = rect.CurrentMesh().vertices;
  ASSERT_EQ(vertices.size(), 8u);
  // The shadow quad comes first, so the fill is drawn over it. The 200 by 40 rectangle has its
  // lower left corner at (-100, -20), and the shadow sits 10 lower at depth 10.
  EXPECT_EQ(vertices[0].position, Vec3(-100, -30, 10));
  // A quarter fill moves the right edge to -100 + 0.25 * 200 = -50. The uv is cut to match, while
  // channel1 keeps the full size.
  EXPECT_EQ(vertices[6].position, Vec3(-50, 20, 0));
  EXPECT_EQ(vertices[6].uv, Vec2(0.25f, 1));
  EXPECT_EQ(vertices[6].channel1, Vec2(200, 40));
  EXPECT_EQ(vertices[6].channel2, Vec2(10, 0));
}

TEST_F(WidgetTest, OnlyTheCornersOfARoundedRectLetTouchesThroughAlsoWhenItIsStretched) {
  auto& rect = Show(R"({"components": {"Rect": {"size": [100, 40]}},
                        "children": [{"components": {"RoundedRect": {}}}]})")
                   .Children()[0]
                   ->Require<RoundedRect>();
  // The sign pairs mirror each point into all four corners. With a radius of 10 the corner circle
  // is centred at (40, 10): (49, 19) is about 12.7 away and misses, while (45, 15) is about 7.1
  // away and hits.
  for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    EXPECT_FALSE(rect.HitsAt(Vec2(49, 19) * corner));
    EXPECT_TRUE(rect.HitsAt(Vec2(40, 19) * corner));
    EXPECT_TRUE(rect.HitsAt(Vec2(45, 15) * corner));
  }
}

TEST_F(WidgetTest, AToggleRaisesItsClickWithTheOldStateAndMayRefuseWhileUnselected) {
  auto& toggle = Show(R"({"name": "Toggle", "components": {"RoundedRect": {}, "Text": {},
      "RoundBgTextSelectButton": {"_roundedRect": ".", "SelectBlod": true, "clickArge": 7}}})")
                     .Require<RoundBgTextSelectButton>();
  std::string log;
  toggle.onHideClick.Add([&](int argument) { log += fmt::format("{} ", argument); });
  toggle.onClick.Add([&] { log += fmt::format("{} ", toggle.IsSelect()); });
  Tap("Toggle");
  EXPECT_TRUE(toggle.TextComponent->style.bold);
  Tap("Toggle");
  EXPECT_EQ(toggle._roundedRect->fillColor, kBlack);
  toggle.unSelectClickAble = false;
  Tap("Toggle");
  // Both handlers run before the state flips, onHideClick first. The third tap arrives while
  // unselected with unSelectClickAble off, so it logs nothing.
  EXPECT_EQ(log, "7 false 7 true ");
}

TEST_F(WidgetTest, AnImageButtonLoadsTheNamedPictureOfItsLatestState) {
  auto& button = Show(R"({"name": "Tab", "components": {"SelectImageButton": {"subDir": "Shop/Node",
      "_selectImageName": "hat_select", "_unSelectImageName": "hat_unselect", "selectAlpha": 0.5}}})")
                     .Require<SelectImageButton>();
  button.UpdateVisible();
  // Selecting before any Step means the picture requested last has to win over the unselected one.
  button.SetIsSelect(true);
  Step(2);
  EXPECT_THAT(Widget("Tab").value().image.value(), HasSubstr("hat_select"));
  EXPECT_EQ(Find<RawImage>("Tab").color.a, 0.5f);
  EXPECT_THROW(button.SetStyleIndex(0), Error);
}

TEST_F(WidgetTest, TheCoinCounterFollowsTheBalanceAndOpensTheRechargePage) {
  SignedInUser().setCoinNumber(12);
  Show(R"({"name": "Coins", "template": "Assets/Game/Package/UI/Kit/Coins.object.json"})");
  Step();
  EXPECT_EQ(TextOf("Balance"), "12");
  SignedInUser().setCoinNumber(123456);
  Step();
  EXPECT_EQ(TextOf("Balance"), "123456");
  Tap("Coins");
  EXPECT_THAT(host.messages, testing::ElementsAre(R"({"messageType":"3"})"));
}

TEST_F(WidgetTest, ASwitchSlidesItsIndicatorAndSwapsItsPanels) {
  Show(
      R"({"name": "Switch", "components": {"Rect": {"size": [200, 60]}, "RoundedRect": {}, "SwitchButton": {},
                                            "Button": {"onClick": "OnSwitchClick"}},
           "children": [{"name": "OnPanel", "components": {"RoundedRect": {}}},
                        {"name": "OffPanel", "components": {"RoundedRect": {}}},
                        {"name": "Indicator", "components": {"Rect": {"size": 52}, "RoundedRect": {}}}]})");
  const UiRect& indicator = Find<UiRect>("Indicator");
  // The starting position differs from the -30 where the indicator rests after being switched off.
  EXPECT_EQ(indicator.position.x, -60);
  for (const bool on : {true, false}) {
    Tap("Switch");
    Step(16);
    EXPECT_EQ(indicator.position.x, on ? 30 : -30);
    EXPECT_EQ(Widget("OnPanel").has_value(), on);
  }
}

TEST_F(WidgetTest, ACountedAnimationPlaysAtItsOwnPaceAndFreesItsFrames) {
  auto& player = Show(R"({"components": {"RawImage": {}, "WebpPlayer": {"webpImage": ".",
      "webpSource": "Assets/Game/Package/UI/Animations/download.webp"}}})")
                     .Require<WebpPlayer>();
  const int textures = Texture::LiveCount();
  player.PlayWebp(2);
  // A weak pointer identifies the first frame without keeping it alive, which would upset the
  // texture count at the end.
  const std::weak_ptr<Texture> first = player.webpImage->texture;
  Step(3);  // Each of the 24 frames lasts 60 ms, which is four steps.
  EXPECT_EQ(player.webpImage->texture, first.lock());
  Step(2);
  EXPECT_NE(player.webpImage->texture, first.lock());
  // This makes 97 steps in total, one past a full loop of 96, so the first frame is back.
  Step(24 * 4 - 4);
  EXPECT_EQ(player.webpImage->texture, first.lock());
  // Step 195 lies beyond the two loops of 192 steps, so playback has ended and its textures are
  // gone.
  Step(24 * 4 + 2);
  EXPECT_EQ(Texture::LiveCount(), textures);

  // Cutting the data to 900 bytes leaves an incomplete animation, which must raise an error
  // instead of playing.
  player.webpSource = std::make_shared<DataAsset>(
      Bytes(player.webpSource->bytes.begin(), player.webpSource->bytes.begin() + 900));
  EXPECT_THROW(player.PlayWebp(0), Error);
}

struct Numbers final : LoopListBase {
  std::string InitItemUniqueID(const std::any& raw) const override {
    return std::to_string(std::any_cast<int>(raw));
  }
  // The flag counts as one extra row after the data, which becomes the placeholder.
  int GetListLength() const override {
    return static_cast<int>(ListData().size()) + _supportLoadingMore;
  }
  int GetTypeByIndex(int) const override { return 0; }
  Vec2 GetItemSizeByIndex(int) const override { return {}; }
};

TEST(LoopList, AppendsAndEndsWithAPlaceholderWhileMoreCanBeLoaded) {
  Numbers list;
  list.SetRawData(std::vector{5, 6});
  // Raw data is appended and duplicates are kept, giving 5, 6, 6. Index 3 is therefore past the
  // end: removing it changes nothing, and looking up "6" finds the first match.
  list.SetRawData(std::vector{6});
  list.RemoveItemByIndex(3);
  EXPECT_EQ(list.GetIndexByItem("6"), 1);
  EXPECT_EQ(list.GetIndexByItem("7"), -1);
  EXPECT_EQ(list.GetItemByIndex(3), nullptr);
  list.SetSupportLoadingMore(true);
  EXPECT_FALSE(list.GetItemByIndex(3)->Content.has_value());
  EXPECT_EQ(list.GetItemByIndex(2)->UniqueID, "6");
}

}  // namespace
}  // namespace corvane

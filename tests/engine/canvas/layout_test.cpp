/*
 * Checks where rectangles end up after anchoring, automatic layout and tweening. Scenes come from
 * JSON in canvas units, while RectOf reports screen pixels counted from the top left, at two units
 * per pixel until a test changes the screen. Sizes are often read straight after a field is
 * changed, with no Step between, so layout has to be up to date whenever it is asked for. Tweens
 * advance through Step.
 */
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/tween.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/time.h"
#include "engine/scene/screen.h"

namespace corvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Layouts = CanvasTest;
using Tweens = CanvasTest;

TEST_F(Layouts, AnchorsInsetsAndPivotsPlaceARectangle) {
  // Insets run left, top, right, bottom: 20 and 60 units leave 540 - 10 - 30 = 500 pixels of
  // width. Positions and anchor fractions count upwards, so a top anchor of 0.25 starts at 960 -
  // 240 = 720. With pivot 0.5 on the left edge half the square is off screen, and RectOf reports
  // the visible 25 pixels.
  const std::pair<const char*, Rect> cases[] = {
      {R"({})", {0, 0, 540, 960}},
      {R"({"inset": [20, 40, 60, 80]})", {10, 20, 500, 900}},
      {R"({"size": [200, 100], "position": [20, 40]})", {230, 435, 100, 50}},
      {R"({"anchor": "top-right", "size": 100, "inset": [20, 40]})", {480, 20, 50, 50}},
      {R"({"anchor": "fill-bottom", "height": 200, "inset": 20})", {10, 850, 520, 100}},
      {R"({"anchor": "left", "size": 100, "pivot": 0.5})", {0, 455, 25, 50}},
      {R"({"anchor": [0.5, 0, 1, 0.25]})", {270, 720, 270, 240}},
  };
  for (const auto& [rect, expected] : cases) {
    SceneObject& object = Show(
        fmt::format(R"({{"name": "A", "components": {{"Rect": {}, "HitArea": {{}}}}}})", rect));
    EXPECT_EQ(RectOf("A"), expected) << rect;
    object.Destroy();
  }
  EXPECT_THAT([&] { Show(R"({"components": {"Rect": {"anchor": "middle"}}})"); },
              ThrowsMessage<Error>(HasSubstr("'middle'")));
}

TEST_F(Layouts, CodeMovesEdgesAndTheScreenKeepsItsWidth) {
  UiRect& rect =
      UiRect::Of(Show(R"({"name": "A", "components": {"Rect": {"inset": 100}, "HitArea": {}}})"));
  rect.SetBottomOffset(140);
  EXPECT_EQ(RectOf("A"), (Rect{50, 50, 440, 840}));
  rect.SetHeight(200);
  // The parent reaches 960 units above its centre, so a rectangle 200 high touches the top when
  // its own centre is at 860.
  rect.SetLocalPosition({0, 860});
  EXPECT_EQ(RectOf("A"), (Rect{50, 0, 440, 100}));
  // Screen points count upwards here, unlike RectOf: y = 960 is the top edge, 100 units above the
  // rectangle's centre.
  EXPECT_EQ(rect.ScreenToLocal({270, 960}), Vec2(0, 100));

  Service<Screen>() = {2160, 5040};
  EXPECT_EQ(ScreenCanvasSize(), Vec2(1080, 2520));
  // The canvas stays 1080 units wide, so a pixel is now half a unit: (1080 - 100 - 100) * 2 =
  // 1760.
  EXPECT_EQ(RectOf("A").width, 1760);
}

TEST_F(Layouts, AnAmendmentKeepsTheFieldsThatItDoesNotName) {
  Show(R"({"children": [{"name": "A", "components": {"Rect": {"anchor": "top-left", "size": 100},
                                                     "Text": {"text": "old"}}}],
           "nodes": {"A": {"components": {"Rect": {"width": 300}, "Text": {"text": "new"}}}}})");
  EXPECT_EQ(RectOf("A"), (Rect{0, 0, 150, 50}));
  EXPECT_EQ(Find<UiText>("A").text, "new");
}

TEST_F(Layouts, ARowSharesItsLengthAmongTheActiveChildren) {
  Show(
      R"({"components": {"Rect": {"anchor": "fill-top", "height": 240}, "Row": {"padding": 20, "spacing": 40}},
           "children": [
    {"name": "Fixed", "components": {"Rect": {"size": 100}, "HitArea": {}}},
    {"name": "Off", "active": false, "components": {"Rect": {"size": 500}}},
    {"name": "Free", "components": {"LayoutItem": {"ignore": true}, "HitArea": {}}},
    {"name": "Grows", "components": {"LayoutItem": {"preferredWidth": 200, "grow": 1}, "HitArea": {}}}]})");
  EXPECT_EQ(RectOf("Fixed"), (Rect{10, 35, 50, 50}));
  // The inactive child takes no room and no spacing. Growing starts at 20 + 100 + 40 = 160 units
  // and takes the 900 left before the padding.
  EXPECT_EQ(RectOf("Grows"), (Rect{80, 10, 450, 100}));
  EXPECT_EQ(RectOf("Free"), (Rect{0, 0, 540, 120}));

  Find<LayoutItem>("Grows").grow = 0;
  // Without growth the content is 100 + 40 + 200 = 340 units, so (1080 - 340) / 2 = 370 units stay
  // free on either side.
  EXPECT_EQ(RectOf("Fixed").x, 185) << "centred";
  Find<LayoutItem>("Grows").preferredWidth.reset();
  root.FindDescendant("Grows")->Add<UiText>().text = std::string(200, 'w');
  EXPECT_EQ(RectOf("Grows"), (Rect{80, 10, 450, 100})) << "text gives way";
}

TEST_F(Layouts, AFittedColumnFollowsItsWrappedTextAtOnce) {
  UiRect& dialog = UiRect::Of(Show(R"({
    "components": {"Rect": {"width": 400, "fit": "height"}, "Column": {"padding": 20, "spacing": 10}},
    "children": [{"name": "Message", "components": {"Text": {"size": 40, "lineHeight": 1.5, "wrap": true}}},
                 {"components": {"Rect": {"height": 90}}}]})"));
  UiText& message = Find<UiText>("Message");
  message.text = "Short";
  // One line is 40 * 1.5 = 60 units high: 20 + 60 + 10 + 90 + 20 = 200. Three lines add another
  // 120.
  EXPECT_EQ(dialog.Size(), Vec2(400, 200));
  message.text = "A message that is long enough for three lines";
  EXPECT_EQ(dialog.Size(), Vec2(400, 320));
  EXPECT_EQ(UiRect::Of(message).Size(), Vec2(360, 180));
  EXPECT_FALSE(message.IsCut());
}

TEST_F(Layouts, GridsAndAspectRatios) {
  Show(
      R"({"components": {"Grid": {"cellSize": [200, 100], "spacing": [40, 20], "columns": 2, "padding": 10}},
           "children": [{}, {},
    {"name": "Third", "components": {"HitArea": {}}},
    {"name": "Square", "components": {"AspectFit": {"mode": "contain"}, "HitArea": {}}}]})");
  EXPECT_EQ(RectOf("Third"), (Rect{160, 65, 100, 50}));
  // The fourth cell starts at (280, 65) pixels and measures 100 by 50. Contain centres a square of
  // 50 in it; Cover takes 100 and reaches 25 pixels past the cell above and below.
  EXPECT_EQ(RectOf("Square"), (Rect{305, 65, 50, 50}));
  Find<AspectFit>("Square").mode = AspectFit::Mode::Cover;
  EXPECT_EQ(RectOf("Square"), (Rect{280, 40, 100, 100}));
}

TEST_F(Tweens, RunInScaledTimeEndExactlyAndChain) {
  UiRect& rect = UiRect::Of(Show("{}"));
  int completions = 0;
  TweenSizeDelta(rect, {100, 0}, 0.5f, {Ease::Linear, [&] {
                                          ++completions;
                                          TweenLocalY(rect, 200, 0.1f);
                                        }});
  Service<Time>().scale = 0.5f;
  // Thirty frames are half a second, halved again by the time scale, so the tween is at 0.25 of
  // its 0.5 seconds. The next 50 frames give about 0.42 more, enough for the rest and the chained
  // 0.1.
  Step(30);
  EXPECT_NEAR(rect.sizeDelta.x, 50, 0.01);
  Step(50);
  EXPECT_EQ(rect.sizeDelta, Vec2(100, 0));
  EXPECT_NEAR(rect.LocalPosition().y, 200, 0.01);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, RelativeMovesAddUpAndStoppedOnesNeverComplete) {
  UiRect& rect = UiRect::Of(Show("{}"));
  TweenMoveBy(rect, {0, -160}, 0.5f, {Ease::OutBounce});
  TweenMoveBy(rect, {0, 60}, 0.2f);
  Step(40);
  EXPECT_NEAR(rect.position.y, -100, 0.01);

  TweenPosition(rect, {0, 0}, 1, {.onComplete = [] { ADD_FAILURE() << "stopped"; }});
  Step(5);
  StopTweens(rect);
  const Vec2 reached = rect.position;
  Step(5);
  EXPECT_EQ(rect.position, reached);

  // Even a tween of no length must not complete inside this call, since the object is destroyed
  // before the next step.
  TweenPosition(rect, {0, 0}, 0, {.onComplete = [] { ADD_FAILURE() << "destroyed"; }});
  rect.Object().Destroy();
  Step(2);
}

TEST(Easing, TheBounceLandsFourTimesWithoutAJump) {
  // The curve touches 1 at these points, and each is approached from both sides. The last one also
  // asks for a time slightly past the end.
  for (const float landing : {1.0f, 2.0f, 2.5f, 2.75f}) {
    for (const float side : {-1e-4f, 1e-4f})
      EXPECT_NEAR(ApplyEase(Ease::OutBounce, landing / 2.75f + side), 1, 1e-3);
  }
  EXPECT_EQ(ApplyEase(Ease::OutBounce, 0), 0);
  EXPECT_NEAR(ApplyEase(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5);
}

}  // namespace
}  // namespace corvane

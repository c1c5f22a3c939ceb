/*
 * Draws small scenes written as JSON and compares the resulting pixels with positions and colours
 * worked out by hand. Scenes go in through Show, Build or ShotOf, Shot returns the frame as an
 * Image, and Ink gives the bounds of what was drawn. The expected numbers rest on two canvas units
 * per pixel and a screen of 540 by 960. Shape feeds the rounded shading directly and counts its
 * mesh builds, which the rebuild test reads.
 */
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_text.h"
#include "engine/gfx/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

/// One quad of the rounded shading, red.
struct Shape : Graphic {
  Vec2 radiusAndBorder{0};
  Vec2 role{0};
  float z = 0;
  int builds = 0;

  void Describe(Fields& fields) override {
    // Set before the base describes its fields, so that a colour in the JSON replaces the red and
    // not the reverse.
    color = {1, 0, 0, 1};
    Graphic::Describe(fields);
    fields.Add("edge", radiusAndBorder);
    fields.Add("role", role);
    fields.Add("z", z);
  }

  void BuildMesh(UiMesh& mesh, const UiBox& box) override {
    ++builds;
    mesh.shading = UiShading::Rounded;
    for (UiVertex& vertex : mesh.AddQuad(box, ToUiColor(color))) {
      vertex.position.z = z;
      vertex.channel1 = box.Size();
      vertex.channel2 = radiusAndBorder;
      vertex.channel3 = role;
    }
  }
};

class CanvasDrawing : public CanvasDrawingTest {
 protected:
  CanvasDrawing() {
    RegisterComponent<Shape>("Shape");
    // Blue, with a red top left quarter.
    Image flag(64, 64, kBluePixel);
    flag.Paste(Image(32, 32, kRedPixel), 0, 0);
    files.Write("Assets/flag.png", AsText(EncodePng(flag)));
  }

  Image ShotOf(std::string_view components) {
    // Destroyed again after the capture, so that several shots in one test do not pile up.
    SceneObject& object = Show(fmt::format(R"({{"components": {}}})", components));
    Image shot = Shot();
    object.Destroy();
    return shot;
  }
};

TEST_F(CanvasDrawing, BatchingKeepsTheOrderOfWhatOverlapsAndGroupsFade) {
  // The Shape lies between two Images, so drawing the Images together would break the order.
  // Nested alphas multiply to 0.25, which gives red 255 * 0.25 = 64 and green 255 * 0.75 = 191.
  Show(R"({"children": [
    {"components": {"Image": {"color": "#0000FF"}}},
    {"components": {"Rect": {"size": 400}, "Shape": {"color": "#00FF00"}}},
    {"components": {"AlphaGroup": {"alpha": 0.5}}, "children": [
      {"components": {"Rect": {"size": 200}, "AlphaGroup": {"alpha": 0.5}, "Image": {"color": "#FF0000"}}}]}]})");
  const Image shot = Shot();
  EXPECT_EQ(shot.At(169, 480), kBluePixel);
  EXPECT_EQ(shot.At(170, 480), (Pixel{0, 255, 0, 255}));
  EXPECT_THAT(shot.At(270, 480), IsAbout(Pixel{64, 191, 0, 255}));
}

TEST_F(CanvasDrawing, PicturesAreUprightFittedSlicedAndGraded) {
  for (const int side : {32, 1000}) {
    const Image shot = ShotOf(fmt::format(
        R"({{"Rect": {{"size": {}}}, "RawImage": {{"texture": "Assets/flag.png"}}}})", side));
    // side / 4 is half the picture's width in pixels, so these are its outermost corner pixels: a
    // side of 32 covers columns 262 to 277.
    EXPECT_EQ(shot.At(270 - side / 4, 480 - side / 4), kRedPixel) << side;
    EXPECT_EQ(shot.At(269 + side / 4, 480 - side / 4), kBluePixel) << side;
    EXPECT_EQ(shot.At(270 - side / 4, 479 + side / 4), kBluePixel) << side;
  }
  EXPECT_EQ(Ink(ShotOf(R"({"Image": {"sprite": "Assets/flag.png", "fit": "contain"}})")),
            (Rect{0, 210, 540, 540}));
  EXPECT_EQ(Ink(ShotOf(R"({"Image": {"hideWhenEmpty": true}, "RawImage": {}})")), Rect{});

  const Image sliced =
      ShotOf(R"({"Image": {"sprite": "Assets/flag.png", "border": [40, 40, 8, 8]}})");
  // The 40 pixel border is drawn 20 pixels wide and red fills 32 of the 40, so the colour changes
  // at column 16. Plain stretching would leave column 17 red.
  EXPECT_EQ(sliced.At(15, 15), kRedPixel);
  EXPECT_EQ(sliced.At(17, 15), kBluePixel);

  const Image graded =
      ShotOf(R"({"Image": {}, "Gradient": {"first": "#FF0000", "second": "#0000FF"}})");
  EXPECT_THAT(graded.At(135, 5), IsAbout(Pixel{191, 0, 64, 255}));
}

TEST_F(CanvasDrawing, RoundedFillsBordersAndShadowsHaveSmoothEdgesAndNoSeams) {
  const Image fill =
      ShotOf(R"({"Rect": {"size": 800}, "Shape": {"edge": [200, 0], "color": "#FF000080"}})");
  const Image ring =
      ShotOf(R"({"Rect": {"size": 800}, "Shape": {"edge": [200, 20], "role": [1, 0]}})");
  const Image shadow =
      ShotOf(R"({"Rect": {"size": 840}, "Shape": {"edge": [200, 0], "role": [0, 1], "z": 40}})");
  int faults = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      // Depth is how far the pixel's centre lies inside the outline. The square of 400 pixels has
      // a core reaching 100 from the centre and corners of radius 100. Level with the centre, x =
      // 69 has depth -0.5 and cover 0, and x = 70 has 0.5 and cover 1.
      const Vec2 beyondCore = glm::max(glm::abs(Vec2(x - 269.5f, y - 479.5f)) - 100.0f, 0.0f);
      const float depth = 100 - glm::length(beyondCore);
      const auto cover = [&](float from) { return std::clamp(depth - from + 0.5f, 0.0f, 1.0f); };
      const auto off = [&](const Image& shot, float red) {
        return std::abs(shot.At(x, y).r - red) > 2;
      };
      // The border of 20 units is 10 pixels wide. The shadow's box is 40 units larger than 800, so
      // that the fade from 10 pixels outside to 10 inside fits in its quad.
      faults += off(fill, 128 * cover(0)) || off(ring, 255 * (cover(0) - cover(10))) ||
                off(shadow, 255 * glm::smoothstep(-10.0f, 10.0f, depth));
    }
  }
  EXPECT_EQ(faults, 0);
}

TEST_F(CanvasDrawing, AScrolledListIsClippedTakesFewDrawCallsAndSurvivesTheContext) {
  RecyclingList& list = Show(R"({"components": {"Rect": {"size": [1040, 700]}, "RecyclingList": {},
    "Grid": {"cellSize": [195, 240], "spacing": [8, 45], "columns": 5}}})")
                            .Require<RecyclingList>();
  PooledCells cells;
  cells.make = [this]() -> SceneObject& {
    return Build(R"({"components": {"Shape": {"edge": [28, 0], "color": "#30343C"},
                                    "Text": {"verticalAlign": "bottom", "padding": 8, "bold": true}},
                     "children": [{"components": {"Rect": {"anchor": "top", "size": 140, "inset": 24}, "RawImage": {}}}]})");
  };
  cells.fill = [](SceneObject& cell, int index) {
    cell.Require<UiText>().text = fmt::format("Item {}", index);
    const Pixel color{static_cast<uint8_t>(index * 12), 211, 174, 255};
    cell.GetInChildren<RawImage>()->texture = std::make_shared<Texture>(Image(256, 256, color));
  };
  list.SetSources(cells);
  list.totalCount = 5000;
  list.Refill();
  // Far more pictures than their atlas holds.
  for (float offset = 0; offset < 30000; offset += 600) {
    list.SetOffset(offset);
    Step(1, true);
  }
  // Rows are 240 + 45 = 285 units apart, so the view starts 100 units into the third row. Its
  // pictures span 24 to 164 units of the cell, and the middle column holds item 2 * 5 + 2 = 12.
  list.SetOffset(285 * 2 + 100);
  Step();
  const Image shot = Shot();
  KeepPicture(shot, "list");
  EXPECT_EQ(Ink(shot), (Rect{18, 305, 504, 350}));
  EXPECT_EQ(shot.At(270, 305), (Pixel{12 * 12, 211, 174, 255}));
  EXPECT_EQ(Service<Graphics>().Stats().drawCalls, 3);

  context.reset();
  context.emplace();
  Service<Graphics>().ContextReplaced();
  EXPECT_TRUE(Shot() == shot);
}

TEST_F(CanvasDrawing, RebuildsAMeshOnlyWhenItChanged) {
  Shape& shape =
      Show(R"({"components": {"Rect": {"size": [195, 141]}, "Shape": {}}})").Require<Shape>();
  for (int i = 0; i < 5; ++i) {
    UiRect::Of(shape).position += 17.3f;
    Step(1, true);
  }
  EXPECT_EQ(shape.builds, 1);
  shape.color = {0, 0, 1, 1};
  // Five moves add 86.5 units, or 43.25 pixels, to the right and upwards, which brings the centre
  // close to (313, 437).
  EXPECT_EQ(Shot().At(313, 437), kBluePixel);
  EXPECT_EQ(shape.builds, 2);
}

TEST_F(CanvasDrawing, ABackdropCoversItsCamerasCapturesAndHidesWhatLiesBehindIt) {
  Camera& camera = Build(R"({"components": {"Camera": {"fieldOfView": 90}}, "children": [
    {"name": "Backdrop", "components": {"Canvas": {"mode": "camera", "planeDistance": 50},
                                        "Image": {"sprite": "Assets/flag.png", "fit": "cover"}}}]})")
                       .Require<Camera>();
  SceneObject& sign = Build(R"({"position": [0, 0, 10], "scale": 0.01, "components": {
    "Canvas": {"mode": "world"}, "Rect": {"size": [400, 200]}, "Image": {"color": "#00FF00"}}})");
  Show(R"({"components": {"Image": {}}})");
  constexpr Pixel kGreenPixel{0, 255, 0, 255};

  const Image capture = camera.Render(50, 100);
  EXPECT_EQ(capture.At(0, 0), kRedPixel);
  EXPECT_EQ(capture.At(49, 99), kBluePixel);
  // At distance 10 a 90 degree view is 20 units high, so 100 rows give 5 pixels per unit, and the
  // sign of 4 by 2 units covers 20 by 10.
  EXPECT_EQ(std::ranges::count(capture.Pixels(), kGreenPixel), 20 * 10);
  EXPECT_EQ(Widget("Backdrop")->image, "Assets/flag.png");

  // Now the sign is beyond the backdrop's distance of 50. Pixel (254, 252) is inside the sign's
  // outline and in the blue lower right quarter of the flag.
  sign.SetLocalPosition({0, 0, 60});
  EXPECT_EQ(camera.Render(500, 500).At(254, 252), kBluePixel);
  const Camera& other = SceneObject::Create("other").Add<Camera>();
  EXPECT_EQ(other.Render(50, 100).At(0, 0), kBlackPixel);
}

}  // namespace
}  // namespace corvane

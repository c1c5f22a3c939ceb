/*
 * Draws small scenes through the fixture's camera and compares single pixels, pixel counts or
 * whole pictures with values worked out by hand. A test sets up the scene, calls Shot() to draw
 * and read back the screen, and then picks pixels with At(), which turns a point of the plane z =
 * 0 into a pixel: (3, 2.5) becomes column 80, row 25. The statistics of the graphics service
 * belong to the latest drawing, so they are read straight after it. Where no pixel value can be
 * given by hand, a test draws the same scene by two routes and requires equal pictures.
 */
#include <GLES3/gl3.h>

#include "engine/gfx/stage.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Drawing = StageTest;
using Blending = Material::Blending;

// Material colours are floats from 0 to 1, while pictures read back hold bytes, so a sheet of this
// colour is compared with kRed.
constexpr Color kPureRed{1, 0, 0, 1};
constexpr Color kPureGreen{0, 1, 0, 1};

/// Red above green.
std::shared_ptr<Texture> Flag() {
  // Rows count from the top, so the paste at row 4 covers the lower half.
  Image picture(8, 8, kRed);
  picture.Paste(Image(8, 4, kGreen), 0, 4);
  return std::make_shared<Texture>(picture);
}

// The sheet spans x from 2 to 4 and y from 1 to 3. A picture turned upside down would swap the two
// colours, and a mirrored x axis would move the sheet to the left half of the screen.
TEST_F(Drawing, SpaceIsLeftHandedAndPicturesAreUpright) {
  AddSheet(kWhite, {3, 2, 0}).FirstMaterial().texture = Flag();
  const Image shot = Shot();
  EXPECT_EQ(At(shot, 3, 2.5f), kRed);
  EXPECT_EQ(At(shot, 3, 1.5f), kGreen);
  // Two units at ten pixels each make a side of 20 pixels.
  EXPECT_EQ(CountDrawn(shot), 20 * 20);
  EXPECT_EQ(Service<Graphics>().Stats().drawCalls, 1);
  EXPECT_EQ(Service<Graphics>().Stats().triangles, 2);
}

TEST_F(Drawing, EdgesAreSmoothedAndCapturesKeepStraightAlpha) {
  if (GpuTarget::Samples() == 0) GTEST_SKIP() << "this driver cannot multisample";
  // The shift puts the left edge at x = -0.95, which is column 50 - 9.5 = 40.5. Half of column 40
  // is covered, hence alpha 128, and column 39 stays empty. Red must remain 255: a premultiplied
  // result would read 128 there.
  AddSheet(kPureRed, {0.05f, 0, 0});
  camera.background = kTransparent;
  const Image picture = camera.Render(100, 100);
  EXPECT_THAT(picture.At(40, 50), IsAbout(Pixel{255, 0, 0, 128}));
  EXPECT_EQ(picture.At(39, 50), Pixel{});
}

// The sheets are created from front to back, the reverse of the order in which blending needs
// them, so the renderer has to sort them by depth.
TEST_F(Drawing, BlendsOverWhatLiesBehindWhateverTheOrderOfCreation) {
  Material& front = AddSheet({0, 1, 1, 0.5f}, {0, 0, -1}).FirstMaterial();
  AddSheet({1, 0, 0, 0.5f}, {0, 0, -0.5f}).FirstMaterial().blend = Blending::Alpha;
  AddSheet({0, 0, 1, 1});
  // The middle sheet over the blue one gives (0.5, 0, 0.5). On top of that, Alpha gives half of it
  // plus half of (0, 1, 1), so (0.25, 0.5, 0.75). Additive adds (0, 0.5, 0.5) to the whole of it.
  // Multiply first fades the front colour towards white by its alpha, to (0.5, 1, 1), and yields
  // (0.25, 0, 0.5). Opaque ignores the alpha.
  const std::pair<Blending, Pixel> cases[] = {
      {Blending::Opaque, {0, 255, 255, 255}},
      {Blending::Alpha, {64, 128, 191, 255}},
      {Blending::Additive, {128, 128, 255, 255}},
      {Blending::Multiply, {64, 0, 128, 255}},
  };
  for (const auto& [blend, expected] : cases) {
    front.blend = blend;
    EXPECT_THAT(At(Shot(), 0, 0), IsAbout(expected));
  }
}

TEST_F(Drawing, ShowsOnlyFrontFacesOfWhatIsSwitchedOnAndHasASize) {
  MeshRenderer& sheet = AddSheet(kPureRed);
  SceneObject& object = sheet.Object();
  // A negative scale reverses the winding of the triangles, so the choice of the front face must
  // take the sign of the scale into account.
  object.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(At(Shot(), 0, 0), kRed) << "mirrored";
  object.SetLocalEuler({0, 180, 0});
  EXPECT_EQ(At(Shot(), 0, 0), kNight) << "from behind";
  sheet.FirstMaterial().doubleSided = true;
  EXPECT_EQ(At(Shot(), 0, 0), kRed) << "double-sided";
  sheet.SetEnabled(false);
  EXPECT_EQ(At(Shot(), 0, 0), kNight) << "disabled";
  sheet.SetEnabled(true);
  object.SetLocalScale(Vec3(0));
  // Drawn only to renew the statistics: a scale of zero must cost no draw call at all.
  Shot();
  EXPECT_EQ(Service<Graphics>().Stats().drawCalls, 0);
}

TEST_F(Drawing, ALitSurfaceShowsItsOwnColourAndIsLitFromTheUpperLeft) {
  MeshRenderer& sheet = AddSheet({0.8f, 0.5f, 0.2f, 1});
  sheet.FirstMaterial().shader = Material::Shader::Lit;
  // Seen head on, lighting leaves the colour as it is: 0.8 * 255 = 204, 0.5 * 255 = 128 and 0.2 *
  // 255 = 51.
  const Pixel facing = At(Shot(), 0, 0);
  EXPECT_NEAR(facing.r, 204, 8);
  EXPECT_NEAR(facing.g, 128, 8);
  EXPECT_NEAR(facing.b, 51, 8);
  sheet.Object().SetLocalEuler({30, 30, 0});
  const Pixel towards = At(Shot(), 0, 0);
  sheet.Object().SetLocalEuler({-30, -30, 0});
  EXPECT_GT(towards.r, At(Shot(), 0, 0).r + 30);
}

TEST_F(Drawing, AnExtraMaterialCoversOnlyItsSlotAndTheTrianglesOfItsPicture) {
  auto mesh = Sheet(10);
  // Ten by ten cells of two triangles have 600 indices, laid out row by row from the top. The
  // first 300 are thus the upper five rows and the rest the lower five.
  mesh->submeshes = {{0, 300}, {300, 300}};
  MeshRenderer& face = AddSheet(kPureRed, {}, mesh);
  // At this scale the sheet fills the screen, so a cell is 10 x 10 pixels and the 100 x 100
  // picture below lies on it pixel for pixel.
  face.Object().SetLocalScale(Vec3(5));
  face.AddMaterial(face.FirstMaterial()).name = "lower_half";

  Image dots(100, 100);
  // One dot falls in each half, but only the lower one may show, because the extra material is
  // laid over the lower slot alone.
  for (const int y : {13, 83}) dots.Paste(Image(4, 4, kGreen), 13, y);
  Material& paint = face.AddMaterial(face.FirstMaterial());
  paint.color = kWhite;
  paint.blend = Blending::Alpha;
  paint.over = "lower";
  paint.texture = std::make_shared<Texture>(dots);

  const Image shot = Shot();
  EXPECT_EQ(shot.At(15, 85), kGreen);
  EXPECT_EQ(shot.At(15, 15), kRed);
  EXPECT_EQ(shot.At(11, 85), kRed);
  // The lower dot covers columns 13 to 16 and rows 83 to 86. That is inside a single cell and
  // across its diagonal, so just the two triangles of that cell are drawn again.
  EXPECT_EQ(Service<Graphics>().Stats().triangles, 200 + 2);

  // The choice of triangles must follow the new picture: this pixel lies in a cell where the old
  // one had nothing to show.
  paint.texture = std::make_shared<Texture>(Image(4, 4, kBlue));
  EXPECT_EQ(Shot().At(90, 60), kBlue);
}

TEST_F(Drawing, CamerasDrawTheirLayersInOrderAndTheOverlayComesLast) {
  AddSheet(kPureRed, {0, 0, -1}).Object().SetLocalScale(Vec3(2));
  AddSheet(kPureGreen).Object().layer = 7;
  Camera& second = AddCamera();
  camera.mask = 1;
  second.mask = 1 << 7;
  // Clearing only the depth keeps the red picture of the first camera, and lets the green sheet
  // cover it from behind.
  second.clear = Camera::Clear::Depth;
  // Until an order is set, the camera added later draws last, and Main() is the one that draws
  // last.
  EXPECT_EQ(Camera::Main(), &second);
  EXPECT_EQ(At(Shot(), 0, 0), kGreen) << "though it lies behind the red one";
  // The red sheet, being nearer, reaches 2 * 5 / 4 = 2.5 units from the centre and the green one
  // only 1, so red shows here.
  EXPECT_EQ(At(Shot(), 2, 0), kRed);

  camera.order = 1;
  EXPECT_EQ(Camera::Main(), &camera);
  EXPECT_EQ(At(Shot(), 0, 0), kRed);

  // The overlay wipes the whole screen after the cameras have drawn, but has no part in what a
  // single camera renders.
  Service<Graphics>().overlay = [](Gpu& gpu, glm::ivec2) { gpu.Clear(Vec4(0, 0, 1, 1)); };
  EXPECT_EQ(At(Shot(), 0, -1), kBlue);
  EXPECT_EQ(At(camera.Render(100, 100), 0, -1), kRed);
}

TEST_F(Drawing, LensShiftMovesTheScreenAndItsRaysButNotCaptures) {
  AddSheet(kPureRed);
  camera.lensShift = {0, 0.25f};
  // A quarter of the height moves the picture up by 25 pixels, from row 50 to row 25.
  EXPECT_EQ(Shot().At(50, 25), kRed);
  EXPECT_EQ(Shot().At(50, 50), kNight);
  // Screen points count y from the bottom, so 75 is the shifted centre line. With a field of view
  // of 90 degrees, the right edge lies at 45 degrees.
  const Ray ray = camera.ScreenRay({100, 75});
  EXPECT_LT(glm::distance(ray.direction, glm::normalize(Vec3(1, 0, 1))), 1e-5f);

  EXPECT_EQ(camera.Render(27, 45).At(13, 22), kRed);
  camera.Object().SetLocalPosition({3, 0, -5});
  EXPECT_EQ(camera.Render(27, 45).At(13, 22), kNight) << "moved in the same frame";
}

TEST_F(Drawing, PicturesOfOneSizeAreDrawnInTheSameTargets) {
  AddSheet(kPureRed);
  EXPECT_EQ(camera.Render(27, 45).At(13, 22), kRed);
  // Counted after the first picture, whose targets are then included; the next two of that size
  // must add none.
  const std::size_t made = Service<Graphics>().Made(GlObjectKind::Renderbuffer);
  EXPECT_EQ(camera.Render(27, 45).At(13, 22), kRed);
  EXPECT_EQ(camera.Render(27, 45).At(13, 22), kRed);
  EXPECT_EQ(Service<Graphics>().Made(GlObjectKind::Renderbuffer), made);
  EXPECT_EQ(camera.Render(45, 27).At(22, 13), kRed) << "in targets of the new size";
}

TEST_F(Drawing, DrawsIntoTheEmbeddersFramebufferOfAnyFormatAndLeavesItBound) {
  AddSheet(kPureRed);
  GLuint framebuffer = 0, color = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &color);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  for (const GLenum format : {GL_RGBA8, GL_RGB565}) {
    // Bound anew in each pass, since the storage call acts on the current binding, which the
    // drawing in between may change.
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, format, 100, 100);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    // Leaves the colour writes switched off, as an embedder might, so the engine must set the mask
    // itself.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Drawing into the camera's own targets must hand the binding back, or the frame after it
    // would miss the embedder's framebuffer. The read below also relies on that binding.
    camera.Render(8, 8);
    Step(1, true);
    Pixel centre;
    glReadPixels(50, 50, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &centre);
    EXPECT_EQ(centre, kRed);
  }
}

TEST_F(Drawing, AShrunkPictureShowsTheMeanOfItsVisiblePixels) {
  // The clear pixels are green, to show whether hidden colour leaks in. A plain mean would hold
  // 191 green at a quarter alpha, about 48 on the screen; weighting by alpha leaves 255 / 4 = 64
  // red and no green.
  Image stripes(163, 163, Pixel{0, 255, 0, 0});
  for (int x = 0; x < stripes.Width(); x += 4) stripes.Paste(Image(1, 163, kRed), x, 0);
  Material& material = AddSheet(kWhite).FirstMaterial();
  material.blend = Blending::Alpha;
  material.texture = std::make_shared<Texture>(stripes);
  EXPECT_THAT(At(Shot(), 0.5f, -0.5f), IsAbout(Pixel{64, 0, 0, 255}));
}

TEST_F(Drawing, APictureMadeReadyOnAWorkerDrawsAsOneMadeReadyWhenBound) {
  // Odd sides, shrunk to a tenth: the drawn level is one of the small ones.
  Image opaque(201, 121, kBlue);
  Image seeThrough(201, 121, Pixel{0, 255, 0, 0});
  for (int x = 0; x < 201; x += 3) {
    opaque.Paste(Image(1, 121, kRed), x, 0);
    seeThrough.Paste(Image(1, 121, Pixel{255, 0, 0, 128}), x, 0);
  }
  Material& material = AddSheet(kWhite).FirstMaterial();
  material.blend = Blending::Alpha;
  for (const Image& picture : {opaque, seeThrough}) {
    material.texture = std::make_shared<Texture>(picture);
    const Image whenBound = Shot();
    // A second texture of the same picture, because the first has already been uploaded without
    // preparation.
    auto ready = std::make_shared<Texture>(picture);
    ready->PrepareUpload();
    EXPECT_TRUE(ready->Pixels() == picture) << "its pixels keep straight alpha";
    material.texture = ready;
    EXPECT_TRUE(Shot() == whenBound);
  }
}

TEST_F(Drawing, AMeshReshapedInFrameAfterFrameLooksAsOneShapedOnce) {
  auto mesh = Sheet(2);
  const Vec3 kUp{0, 1, 0};
  // The vertices run row by row, three to a row: the first target lifts the top row and the second
  // moves the right column. Vertex 2 belongs to both, so the two offsets must add up there.
  mesh->morphTargets = {{"raise", {{{kUp}, 0}, {{kUp}, 1}, {{kUp}, 2}}},
                        {"widen", {{{kRight}, 2}, {{kRight}, 5}, {{kRight}, 8}}}};
  MeshRenderer& moving = AddSheet(kWhite, {}, mesh);
  const Image rest = Shot();
  // Weights are percentages. Passing through 0 and 100 on the way would expose offsets left over
  // from an earlier frame: the last pair must put vertex 2 at (1.25, 1.55) whatever came before.
  const std::pair<float, float> weights[] = {{100, 0}, {30, 70}, {0, 100}, {55, 25}};
  for (const auto& [raise, widen] : weights) {
    moving.SetMorphWeight(0, raise);
    moving.SetMorphWeight(1, widen);
    Shot();
  }
  const Image moved = Shot();
  EXPECT_FALSE(moved == rest);
  moving.Object().SetActive(false);
  MeshRenderer& still = AddSheet(kWhite, {}, mesh);
  still.SetMorphWeight(0, 55);
  still.SetMorphWeight(1, 25);
  EXPECT_TRUE(Shot() == moved);

  still.SetMorphWeight(0, 0);
  still.SetMorphWeight(1, 0);
  EXPECT_TRUE(Shot() == rest);
}

TEST_F(Drawing, DrawsAsBeforeInAReplacedContext) {
  auto mesh = Sheet();
  mesh->morphTargets = {{"wide", {{{kRight}, 1}}}};
  auto& sheet = SceneObject::Create("sheet").Add<SkinnedMeshRenderer>();
  sheet.SetMesh(mesh);
  sheet.SetMorphWeight(0, 100);
  sheet.bones = {{SceneObject::Create("bone")}};
  // Made ready for its first upload, and decoded again for the second.
  const auto flag = Texture::FromPng(EncodePng(Flag()->Pixels()));
  flag->PrepareUpload();
  sheet.AddMaterial({}).texture = flag;
  Material& veil = sheet.AddMaterial({});
  veil.blend = Blending::Alpha;
  veil.texture = std::make_shared<Texture>(Image(2, 2, Pixel{0, 0, 255, 100}));
  const Image before = Shot();
  // The morph pulls one corner a unit to the right, which adds about 100 pixels. This makes sure
  // that the morph is part of the picture compared later.
  ASSERT_GT(CountDrawn(before), 20 * 20);

  context.reset();
  Service<Graphics>().ContextReplaced();
  // A frame without a context must be reported as a problem and leave the engine running.
  Step(1, true);
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("context")));
  context.emplace();
  EXPECT_TRUE(Shot() == before);
}

TEST_F(Drawing, FreesWhatADestroyedObjectHeld) {
  const int textures = Texture::LiveCount();
  MeshRenderer& sheet = AddSheet(kWhite);
  sheet.FirstMaterial().texture = Flag();
  Step(1, true);
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  // Guards the last check on this name: 0 is never a texture, so without a real one that check
  // would pass for nothing.
  ASSERT_TRUE(glIsTexture(name));
  sheet.Object().Destroy();
  Step(2, true);
  EXPECT_FALSE(glIsTexture(name));
  EXPECT_EQ(Texture::LiveCount(), textures);
}

}  // namespace
}  // namespace corvane

/*
 * Checks the baked head, brows and hats by geometry, running every test for each entry of
 * kGenders. Posed adds morph offsets to a primitive and Hit casts a ray at the result, so several
 * tests compare how far away two surfaces lie along one line: irises against lids, brows against
 * skin, hair against hats. The skin is also searched for stray holes, and tracked shapes are tried
 * one by one for the direction in which they move a chosen point.
 */
#include "bake/face/face.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/face/brow_styles.h"
#include "bake/face/head.h"
#include "bake/face/headwear.h"

namespace corvane::bake {
namespace {

// The values index the primitives of the head mesh, so their order has to match the order in which
// HeadMeshes lists them.
enum HeadSlot { kSkin, kIrises };

std::string TrackedName(int number) { return fmt::format("track.blendshape.A{:02}", number); }

/// One primitive with these shapes at full weight. Shapes that the mesh lacks are passed over.
Surface Posed(const Mesh& mesh, int slot, const std::vector<std::string>& shapes) {
  const Surface& rest = mesh.primitives[slot].surface;
  Surface posed{rest.vertices, rest.indices};
  for (size_t i = 0; i < mesh.morphNames.size(); ++i) {
    if (std::ranges::find(shapes, mesh.morphNames[i]) == shapes.end()) continue;
    for (size_t v = 0; v < rest.morphs[i].positions.size(); ++v) {
      posed.vertices[v].position += rest.morphs[i].positions[v];
    }
  }
  return posed;
}

/// How far from `eye` a ray along the unit `direction` first meets a triangle that faces it.
std::optional<float> Hit(const Surface& surface, vec3 eye, vec3 direction) {
  std::optional<float> nearest;
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    // Taking the corners relative to the eye puts the start of the ray at the origin, so the tests
    // below need only its direction.
    const auto corner = [&](size_t n) {
      return surface.vertices[surface.indices[i + n]].position - eye;
    };
    const vec3 a = corner(0), b = corner(1), c = corner(2);
    const auto within = [&](vec3 from, vec3 to) {
      // The small slack keeps a ray that runs exactly along a shared edge from slipping between
      // both neighbours.
      return glm::dot(glm::cross(to - from, from), direction) >= -1e-9f;
    };
    const vec3 normal = glm::cross(b - a, c - a);
    // Triangles that face away, lie edge-on or have no area stop here, which also keeps the
    // division below from dividing by zero.
    if (glm::dot(normal, direction) >= 0 || !within(a, b) || !within(b, c) || !within(c, a))
      continue;
    // With a at z = -0.5, a normal along +z and the ray along -z, this is -0.5 / -1 = 0.5.
    const float distance = glm::dot(a, normal) / glm::dot(direction, normal);
    if (distance > 0) nearest = std::min(distance, nearest.value_or(distance));
  }
  return nearest;
}

// The ray starts 0.5 out from the point and looks back at it, so a hit nearer than 0.5 lies in
// front of the point. A miss counts as 1 and hides nothing.
bool Hides(const Surface& cover, vec3 point, vec3 towardsViewer) {
  return Hit(cover, point + 0.5f * towardsViewer, -towardsViewer).value_or(1) < 0.5f;
}

class FaceTest : public testing::TestWithParam<Gender> {
 protected:
  const FaceDesign& design = DesignOf(GetParam());
};

TEST_P(FaceTest, SkinIsOpenOnlyAtTheEyesAndTheMouth) {
  const FaceMesh skin = SculptSkin(design);
  std::map<std::pair<unsigned, unsigned>, int> edges;
  for (const glm::uvec3 t : skin.triangles) {
    // Edges are entered in winding order, so two neighbours with the same winding enter their
    // shared edge once in each direction.
    for (int i = 0; i < 3; ++i) ++edges[{t[i], t[(i + 1) % 3]}];
  }
  for (const auto& [edge, count] : edges) {
    const FaceVertex& from = skin.vertices[edge.first];
    const bool onLips = std::abs(from.position.y - design.mouth.LineAt(from.position.x)) < 0.0003f;
    EXPECT_EQ(count, 1);
    // An edge without its reverse borders an opening, which is accepted where its first vertex has
    // a lidHold of exactly 1 or lies on the mouth line.
    EXPECT_TRUE(edges.contains({edge.second, edge.first}) || from.lidHold == 1 || onLips)
        << "a hole at " << from.position.x << ", " << from.position.y;
  }
}

TEST_P(FaceTest, LidsCloseOverEveryEyeVariant) {
  const Mesh head = HeadMeshes(GetParam(), true)[0];
  for (const std::string variant : {"eye_01", "eye_02", "eye_03", "eye_04"}) {
    const auto visible = [&](const std::vector<std::string>& shapes, vec3 towardsViewer) {
      const Surface skin = Posed(head, kSkin, shapes);
      const float z = design.skull.Front(design.irisCentre).z;
      const Surface irises = Posed(head, kIrises, shapes);
      int count = 0;
      // One ray every 0.0005 makes about 170 rays up the centre line of the iris, so more than 60
      // hits means over 0.03 of open eye.
      for (float y = 1.465f; y < 1.55f; y += 0.0005f) {
        const vec3 eye = vec3(design.irisCentre.x, y, z) + 0.5f * towardsViewer;
        count += Hit(irises, eye, -towardsViewer).value_or(1) <
                 Hit(skin, eye, -towardsViewer).value_or(1);
      }
      return count;
    };
    // The second view looks down from about 13 degrees above, atan(0.23), since a lid that covers
    // the iris from the front need not cover it from there.
    for (const vec3 view : {vec3(0, 0, 1), glm::normalize(vec3(0, 0.23f, 1))}) {
      EXPECT_GT(visible({variant}, view), 60) << variant;
      EXPECT_EQ(visible({variant, TrackedName(1)}, view), 0) << variant;
    }
  }
}

TEST_P(FaceTest, TrackedShapesMoveWhatTheirNumbersMean) {
  const Mesh head = HeadMeshes(GetParam(), true)[0];
  const vec2 iris = design.irisCentre;
  const vec2 corner(design.mouth.halfWidth, design.mouth.y + design.mouth.smile);
  const vec2 upperLip(0.01f, design.mouth.y + 0.004f), lowerLip(0.01f, design.mouth.y - 0.004f);
  // Multiplying by right flips x, which carries a point from the left side, at positive x, to the
  // right side.
  const vec2 chin(0, 1.375f), right(-1, 1);
  constexpr vec3 kLeft(1, 0, 0), kUp(0, 1, 0), kOut(0, 0, 1);
  const struct {
    int number;
    HeadSlot slot;
    vec2 at;
    vec3 towards;
  } cases[] = {{2, kIrises, iris, -kUp},          {3, kIrises, iris, -kLeft},
               {4, kIrises, iris, kLeft},         {10, kIrises, iris * right, kLeft},
               {12, kIrises, iris * right, kUp},  {14, kSkin, design.eye.At(1.6f) * right, kUp},
               {15, kSkin, chin, kOut},           {17, kSkin, chin, -kLeft},
               {18, kSkin, chin, -kUp},           {19, kSkin, lowerLip, kUp},
               {21, kSkin, corner, -kLeft},       {22, kSkin, upperLip, kLeft},
               {24, kSkin, corner, kUp},          {27, kSkin, corner * right, -kUp},
               {30, kSkin, corner, kLeft},        {34, kSkin, lowerLip, kUp},
               {38, kSkin, lowerLip, -kUp},       {40, kSkin, upperLip, kUp},
               {42, kSkin, {0.06f, 1.59f}, -kUp}, {46, kSkin, {-0.09f, 1.59f}, kUp},
               {47, kSkin, {0.1f, 1.43f}, kLeft}, {51, kSkin, {-0.015f, 1.46f}, kUp}};
  for (const auto& [number, slot, at, towards] : cases) {
    const std::vector<Vertex>& rest = head.primitives[slot].surface.vertices;
    const vec3 probe = design.skull.Front(at);
    // The index found at rest serves for the posed copy too, because Posed keeps the vertex order.
    const auto nearest = std::ranges::min_element(
        rest, {}, [&](const Vertex& v) { return glm::distance(v.position, probe); });
    const vec3 moved =
        Posed(head, slot, {TrackedName(number)}).vertices[nearest - rest.begin()].position;
    EXPECT_GT(glm::dot(moved - nearest->position, towards), 0.003f) << TrackedName(number);
  }
}

TEST_P(FaceTest, BrowsLieOnTheSkinWhateverTheFeatures) {
  const Mesh head = HeadMeshes(GetParam(), true)[0];
  for (const BrowStyle& style : BrowStyles(GetParam())) {
    const Mesh brows = BuildBrows(GetParam(), style.form, "brows").meshes[0];
    for (const std::vector<std::string>& shapes :
         std::vector<std::vector<std::string>>{{"face_02", "eye_02", TrackedName(44)},
                                               {"face_03", "eye_03", TrackedName(45)},
                                               {"face_04", "eye_04", "nose_04"}}) {
      const Surface skin = Posed(head, kSkin, shapes);
      const Surface posed = Posed(brows, 0, shapes);
      for (size_t i = 0; i < posed.vertices.size(); i += 5) {
        // The ray starts 0.1 in front of the brow, so skin hit at 0.102 means a gap of 0.002. Gaps
        // from -0.001 to 0.005 pass, while a miss gives 0.9 and fails.
        const float gap =
            Hit(skin, posed.vertices[i].position + vec3(0, 0, 0.1f), {0, 0, -1}).value_or(1) - 0.1f;
        EXPECT_NEAR(gap, 0.002f, 0.003f) << style.title << " with " << shapes[0];
      }
    }
  }
}

TEST_P(FaceTest, EveryHatCoversEvenTheBiggestHair) {
  const auto meridian = [](float around) {
    return Guide{{around, 2, 0.08f}, {around, 50, 0.08f}, {around, 110, 0.08f}};
  };
  const Sheet dome =
      Combed(BothSides({meridian(0), meridian(45), meridian(90), meridian(135), meridian(180)}));
  const Model hair = BuildHair(GetParam(), {"Huge", {{dome, {.locks = 16}}}}, "hair");
  for (const HatStyle& style : HatStyles(GetParam())) {
    const Surface hat = BuildHat(style, "hat").meshes[0].primitives[0].surface;
    int covered = 0;
    for (const Vertex& vertex : hair.meshes[0].primitives[0].surface.vertices) {
      const vec3 from = vertex.position - hat_fit::kCentre;
      // Hair below the plane through kCentre across kAxis may hang out under the hat, so only what
      // rises at least 0.002 above that plane is tested.
      if (glm::dot(from, hat_fit::kAxis) < 0.002f) continue;
      ASSERT_TRUE(Hides(hat, vertex.position, glm::normalize(from))) << style.title;
      ++covered;
    }
    // Guards against a pass in which hardly any vertex was tested.
    EXPECT_GT(covered, 500);
  }
}

INSTANTIATE_TEST_SUITE_P(Genders, FaceTest, testing::ValuesIn(kGenders),
                         [](const auto& gender) { return Prefix(gender.param); });

}  // namespace
}  // namespace corvane::bake

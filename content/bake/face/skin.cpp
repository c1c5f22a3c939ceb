/*
 * Builds the face skin, a patch copied from its lips, and the ears. SculptSkin lays the lid and
 * lip loops, Scatter adds skull points that keep their distance from them, and Fill joins these
 * points with triangles. Borders and `loose` hold indices into the mesh's vertices, so these steps
 * may only append. Nose and lips are raised afterwards, because spacing and openings are judged on
 * the bare skull, and mirroring comes last.
 */
#include <algorithm>
#include <array>

#include "bake/face/anatomy.h"
#include "bake/face/falloff.h"
#include "bake/face/occlusion.h"
#include "bake/face/triangulate.h"

// The left half is built and mirrored. Loops of quads surround the eye and the mouth, so that lids
// and lips move cleanly; scattered points, closer together on the face, fill the rest.
namespace corvane::bake {
namespace {

// `offset` runs outwards from the lid's edge in the face plane, and `lift` runs forward from the
// skull. The first loop lies 0.4 mm inside the opening and 7 mm back; the last is flush with the
// skull, where scattered points join it.
struct LidLoop {
  float offset, lift, hold;
};
constexpr std::array<LidLoop, 7> kLidLoops{{{-0.0004f, -0.0070f, 1},
                                            {0, -0.0004f, 1},
                                            {0.002f, 0.0008f, 0.97f},
                                            {0.0052f, 0.001f, 0.62f},
                                            {0.009f, 0.0006f, 0.26f},
                                            {0.0145f, 0.0002f, 0.1f},
                                            {0.02f, 0, 0}}};
constexpr int kLidColumns = 36;
constexpr std::array kLipLoops{0.0001f, 0.0014f, 0.0034f, 0.0062f, 0.0095f, 0.0135f, 0.018f};
constexpr int kLipColumns = 21;

/// The outermost loop of an opening, where the scattered points take over.
struct Border {
  unsigned first;
  std::vector<vec2> outline;
};

// Takes the newest `columns` vertices, so it must run straight after AddSheet, before anything
// else is appended.
Border LastLoop(const FaceMesh& mesh, int columns) {
  Border border{static_cast<unsigned>(mesh.vertices.size() - columns), {}};
  for (size_t i = border.first; i < mesh.vertices.size(); ++i) {
    border.outline.emplace_back(mesh.vertices[i].position);
  }
  return border;
}

Border AddLids(const FaceDesign& design, FaceMesh& mesh) {
  mesh.AddSheet(kLidLoops.size(), kLidColumns, true, [&](int row, int column) {
    const LidLoop loop = kLidLoops[row];
    // Angle 0 points towards the nose and a quarter turn points up, so sin(lidAngle) is positive
    // on the upper lid. Blink relies on this.
    const float angle = 2 * kPi * column / kLidColumns;
    const vec2 at = design.eye.At(angle) + loop.offset * vec2(-std::cos(angle), std::sin(angle));
    return FaceVertex{.position = design.skull.Front(at, loop.lift),
                      .color = row == 0 ? vec3(0.7f, 0.4f, 0.38f) : vec3(1),
                      .lidAngle = angle,
                      .lidOffset = loop.offset,
                      .lidHold = loop.hold};
  });
  return LastLoop(mesh, kLidColumns);
}

Border AddLips(const FaceDesign& design, FaceMesh& mesh) {
  mesh.AddSheet(kLipLoops.size(), kLipColumns, false, [&](int row, int column) {
    // The half loop runs from the middle of the upper lip at column 0, through the corner at
    // column 10, to the middle of the lower lip at column 20. Both ends lie on the middle line, so
    // the sheet stays open.
    const float angle = kPi * column / (kLipColumns - 1);
    const float x = design.mouth.halfWidth * std::sin(angle);
    const vec2 out(std::sin(angle), std::cos(angle));
    return FaceVertex{design.skull.Front(vec2(x, design.mouth.LineAt(x)) + kLipLoops[row] * out)};
  });
  return LastLoop(mesh, kLipColumns);
}

// Gives 28 mm at the back and the crown, 9.2 mm on the face and 3 mm round the nose. The nose is
// found by x and y alone, so the test of z keeps its fine spacing off the back of the head.
float Spacing(vec3 point) {
  const float face = Ramp(-0.07f, 0.04f, point.z) * Ramp(1.66f, 1.56f, point.y);
  const float nose =
      point.z > 0 ? Ramp(0.052f, 0.022f, glm::distance(vec2(point), {0, 1.464f})) : 0;
  return glm::mix(glm::mix(0.028f, 0.0092f, face), 0.003f, nose);
}

bool InOpening(std::span<const Border> borders, vec3 point) {
  return point.z > 0.03f && std::ranges::any_of(borders, [point](const Border& border) {
           // The lip outline is a half loop that closes along x = 0. Taking x as at least 1e-5
           // keeps points of the middle line off that closing edge, so they count as inside the
           // mouth.
           return Encloses(border.outline, {std::max(point.x, 1e-5f), point.y});
         });
}

/// Adds evenly spaced points, first along the middle line, and lists them in `loose`.
void Scatter(const Skull& skull, std::span<const Border> borders, FaceMesh& mesh,
             std::vector<unsigned>& loose) {
  const auto offer = [&](vec3 direction) {
    const vec3 point = skull.Toward(direction);
    const float spacing = Spacing(point);
    const auto crowds = [&](unsigned i) {
      const float room = spacing * (mesh.vertices[i].lidOffset > 0 ? 0.7f : 1);
      return glm::distance(mesh.vertices[i].position, point) < room;
    };
    if (InOpening(borders, point) || std::any_of(loose.rbegin(), loose.rend(), crowds)) return;
    loose.push_back(static_cast<unsigned>(mesh.vertices.size()));
    mesh.vertices.push_back({point});
  };
  constexpr int kAround = 1500;
  for (int i = 0; i < kAround; ++i) {
    offer({0, std::cos(2 * kPi * i / kAround), std::sin(2 * kPi * i / kAround)});
  }
  constexpr int kOver = 24000;
  // Indices below half the count have x above 0. Counting down starts at x = 1/48000, beside the
  // middle line, and works outwards to the ear.
  for (int i = kOver - 1; i >= 0; --i) offer(EvenDirection(i, 2 * kOver));
}

void Fill(std::span<const Border> borders, std::span<const unsigned> loose, FaceMesh& mesh) {
  // Seen from the right ear the left half is a disc, and this projection keeps circles round.
  std::vector<vec2> flat;
  for (const unsigned i : loose) {
    const vec3 direction = glm::normalize(mesh.vertices[i].position - Skull::kCentre);
    flat.push_back(vec2(direction.y, direction.z) / (1 + direction.x));
  }
  for (const glm::uvec3 t : Triangulate(flat)) {
    const glm::uvec3 triangle(loose[t.x], loose[t.y], loose[t.z]);
    const vec3 sum = mesh.vertices[triangle.x].position + mesh.vertices[triangle.y].position +
                     mesh.vertices[triangle.z].position;
    // Triangulate spans the eye and the mouth too, so triangles centred in an opening are dropped.
    // So are slivers with all three corners on the middle line, whose x adds up to about 0.
    if (sum.x > 1e-5f && !InOpening(borders, sum / 3.0f)) mesh.triangles.push_back(triangle);
  }
}

float Relief(const FaceDesign& design, vec2 at) {
  return design.nose.Relief(at) + design.mouth.Relief(at);
}

/// Raises nose and lips. Normals come from the forms themselves, so no facet shows.
void Emboss(const FaceDesign& design, FaceVertex& vertex) {
  // This must come before z changes, since the skull finds its normal along the line from its
  // centre through the position.
  vertex.normal = design.skull.Normal(vertex.position);
  if (vertex.position.z < 0.1f) return;
  constexpr float kStep = 0.0012f;
  const auto slope = [&](vec2 step) {
    return (Relief(design, vertex.anchor + step) - Relief(design, vertex.anchor - step)) /
           (2 * kStep);
  };
  vertex.position.z += Relief(design, vertex.anchor);
  // A height field's normal is (-dz/dx, -dz/dy, 1) up to scale. Scaling the relief's slopes by
  // normal.z therefore adds them to the slopes that the skull already has.
  vertex.normal = glm::normalize(vertex.normal -
                                 vertex.normal.z * vec3(slope({kStep, 0}), slope({0, kStep}), 0));
}

}  // namespace

FaceMesh SculptSkin(const FaceDesign& design) {
  FaceMesh mesh;
  const std::array borders{AddLids(design, mesh), AddLips(design, mesh)};
  std::vector<unsigned> loose;
  for (const Border& border : borders) {
    for (unsigned i = 0; i < border.outline.size(); ++i) loose.push_back(border.first + i);
  }
  Scatter(design.skull, borders, mesh, loose);
  Fill(borders, loose, mesh);
  for (FaceVertex& vertex : mesh.vertices) Emboss(design, vertex);
  mesh.Mirror();
  return mesh;
}

FaceMesh CopyLips(const FaceDesign& design, const FaceMesh& skin) {
  const auto onLip = [&](unsigned i) {
    const vec3 point = skin.vertices[i].position;
    const float above = point.y - design.mouth.LineAt(point.x);
    return point.z > 0.1f && std::abs(point.x) < design.mouth.halfWidth + 0.002f &&
           std::abs(above) < design.mouth.LipAt(point.x, above > 0) + 0.002f;
  };
  FaceMesh lips;
  // Maps each skin vertex to its copy, or to -1 before it has one, so triangles that share a
  // vertex still share it in the patch.
  std::vector<int> copies(skin.vertices.size(), -1);
  for (glm::uvec3 triangle : skin.triangles) {
    if (!onLip(triangle.x) && !onLip(triangle.y) && !onLip(triangle.z)) continue;
    for (int corner = 0; corner < 3; ++corner) {
      int& copy = copies[triangle[corner]];
      if (copy < 0) {
        copy = static_cast<int>(lips.vertices.size());
        lips.vertices.push_back(skin.vertices[triangle[corner]]);
      }
      triangle[corner] = copy;
    }
    lips.triangles.push_back(triangle);
  }
  return lips;
}

FaceMesh SculptEars() {
  struct Loop {
    float radius, height;
    vec3 color;
  };
  // The radius grows to 1 at the seventh loop, the rim. The last two loops shrink and sink behind
  // it, which forms the back of the ear.
  constexpr std::array<Loop, 9> kLoops{{{0, -0.002f, {0.74f, 0.50f, 0.46f}},
                                        {0.32f, -0.001f, {0.78f, 0.54f, 0.50f}},
                                        {0.54f, 0.003f, {0.88f, 0.66f, 0.62f}},
                                        {0.66f, 0.008f, {1, 0.86f, 0.83f}},
                                        {0.82f, 0.010f, {1, 0.92f, 0.90f}},
                                        {0.96f, 0.006f, {1, 0.92f, 0.90f}},
                                        {1, -0.001f, {1, 0.92f, 0.90f}},
                                        {0.88f, -0.009f, {0.94f, 0.84f, 0.81f}},
                                        {0.3f, -0.020f, {0.80f, 0.66f, 0.62f}}}};
  constexpr int kColumns = 18;
  const vec3 facing = glm::normalize(vec3(0.66f, -0.04f, 0.75f));
  const vec3 out = glm::normalize(glm::cross({-0.16f, 1, -0.1f}, facing) * 1.0f);
  const vec3 up = glm::cross(facing, out);
  FaceMesh mesh;
  mesh.AddSheet(kLoops.size(), kColumns, true, [&](int row, int column) {
    const Loop& loop = kLoops[row];
    const float angle = 2 * kPi * column / kColumns;
    const vec2 round = loop.radius * vec2(-std::cos(angle), std::sin(angle));
    const float outward = 0.012f + 0.025f * round.x + 0.009f * round.y;
    return FaceVertex{kEarRoot + out * outward + up * (0.032f * round.y) + facing * loop.height,
                      Tissue::Ear, loop.color};
  });
  mesh.Smooth();
  // The first loop has radius 0, so its 18 vertices share one spot. They all take the ear's facing
  // direction as their normal.
  for (int column = 0; column < kColumns; ++column) mesh.vertices[column].normal = facing;
  mesh.Mirror();
  return mesh;
}

}  // namespace corvane::bake

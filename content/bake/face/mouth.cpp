/*
 * Sculpts the inside of the mouth as one mesh: a tongue, a dark bag behind the lips and two bands
 * of teeth. Each piece is a sheet placed by the skull's front and the design's mouth, so it
 * follows the face it is made for. The tissue on each vertex tells the pieces apart later; as it
 * is neither skin nor ear, NormalChange keeps these normals fixed in every shape.
 */
#include <array>

#include "bake/face/anatomy.h"
#include "bake/face/falloff.h"

namespace corvane::bake {
namespace {

/// A bag that starts at the edge of the lips and is seen from within.
void AddCavity(const FaceDesign& design, FaceMesh& mesh) {
  struct Loop {
    float width, offset, depth;
    vec3 color;
  };
  // Runs from the back of the bag to the lips. The first loop has no width or offset, so its
  // vertices share one point and close the bag; the last has depth 0, which makes it lie on the
  // relief of the lips.
  constexpr std::array<Loop, 5> kLoops{{{0, 0, 0.060f, {0.05f, 0.004f, 0.008f}},
                                        {0.9f, 0.016f, 0.045f, {0.10f, 0.008f, 0.014f}},
                                        {1, 0.012f, 0.012f, {0.20f, 0.022f, 0.030f}},
                                        {1, 0.0006f, 0.004f, {0.36f, 0.06f, 0.07f}},
                                        {1, 0.0001f, 0, {0.36f, 0.07f, 0.07f}}}};
  constexpr int kColumns = 40;
  const MouthForm& mouth = design.mouth;
  mesh.AddSheet(kLoops.size(), kColumns, true, [&](int row, int column) {
    const Loop& loop = kLoops[row];
    const float angle = 2 * kPi * column / kColumns;
    const vec2 out(std::sin(angle), std::cos(angle));
    const float x = mouth.halfWidth * out.x;
    // Upper and lower columns with the same x share a point on the line of the lips and part only
    // by the offset, so at the lips the bag is a closed slit.
    const vec2 line(x * loop.width, mouth.LineAt(x * loop.width));
    const vec2 at = line + loop.offset * out;
    const float lift = loop.depth == 0 ? mouth.Relief(at) : -loop.depth - 0.002f;
    // The anchor is the matching point at the edge of the lips. The back loop anchors to the line
    // itself, because its vertices coincide and need one common anchor to stay together.
    return FaceVertex{.position = design.skull.Front(at, lift),
                      .tissue = Tissue::Cavity,
                      .color = loop.color,
                      .anchor = row == 0 ? line : line + kLoops.back().offset * out,
                      .normal = {0, 0, 1}};
  });
}

/// One smooth band, as toys have, between two heights over the line of the lips.
void AddTeeth(const FaceDesign& design, Tissue tissue, float bottom, float top, float depth,
              FaceMesh& mesh) {
  constexpr int kColumns = 13;
  const MouthForm& mouth = design.mouth;
  mesh.AddSheet(3, kColumns, false, [&](int row, int column) {
    const float across = 2.0f * column / (kColumns - 1) - 1;
    const float x = across * mouth.halfWidth * 1.1f;
    const float y =
        mouth.y + 0.6f * mouth.smile * across * across + glm::mix(bottom, top, row / 2.0f);
    // Doesn't depend on the row, so the band stands upright; its ends curve back by 0.012.
    const float z =
        design.skull.Front({x, mouth.y}).z - depth - 0.012f * Power(std::abs(across), 3);
    return FaceVertex{.position = {x, y, z},
                      .tissue = tissue,
                      .color = vec3(1, 0.98f, 0.94f) * (1 - 0.6f * Power(std::abs(across), 3)),
                      .normal = glm::normalize(vec3(0.5f * across, 0.2f, 1))};
  });
}

FaceMesh Tongue(const FaceDesign& design) {
  constexpr int kRows = 7;
  constexpr int kColumns = 12;
  constexpr vec3 kRadii{0.021f, 0.0065f, 0.026f};
  // The centre lies 0.041 behind the face and the tongue reaches 0.026 forwards, so its tip stays
  // about 0.015 back, just behind the lower teeth at 0.013.
  const vec3 centre = design.skull.Front({0, design.mouth.y - 0.003f}, -0.041f);
  FaceMesh mesh;
  mesh.AddSheet(kRows, kColumns, true, [&](int row, int column) {
    const float back = kPi * row / (kRows - 1);
    const float around = 2 * kPi * column / kColumns;
    const float girth = Power(std::sin(back), 0.8f);
    const vec3 unit(girth * std::sin(around), girth * std::cos(around), std::cos(back));
    // Column 0 runs along the top, where a quarter less height and a darker colour make the
    // groove.
    const float groove = column == 0 ? 0.75f : 1;
    return FaceVertex{.position = centre + unit * kRadii * vec3(1, groove, 1),
                      .tissue = Tissue::Tongue,
                      .color = vec3(0.80f, 0.17f, 0.19f) * groove * (0.7f + 0.3f * unit.z),
                      .normal = glm::normalize(unit / kRadii)};
  });
  return mesh;
}

}  // namespace

FaceMesh SculptMouth(const FaceDesign& design) {
  FaceMesh mesh = Tongue(design);
  AddCavity(design, mesh);
  // The upper band ends 0.0052 below the line and the lower one starts 0.001 below it; they
  // overlap without touching because the lower one sits 0.005 further back.
  AddTeeth(design, Tissue::UpperTeeth, -0.0052f, 0.014f, 0.008f, mesh);
  AddTeeth(design, Tissue::LowerTeeth, -0.016f, -0.001f, 0.013f, mesh);
  return mesh;
}

}  // namespace corvane::bake

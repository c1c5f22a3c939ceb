/*
 * Builds the left eye, lashes and brow as sheets of vertices laid on the skull with a small lift,
 * then mirrors them to the right; only the glints are placed on each side by hand. Liner, sclera
 * and lashes also record a lid angle and hold, which must agree with the position beside them.
 * Smooth runs on liner, lashes and brows, while the other sheets set normals of their own.
 */
#include <array>

#include "bake/face/anatomy.h"
#include "bake/face/falloff.h"

// An eye is a stack of shallow layers behind the lids, so that it can be as large as a toy's
// without bulging. Their normals are those of a ball, which is what makes them look round and wet.
namespace corvane::bake {
namespace {

// From back to front: white, iris, glint. In another order one layer would hide the next.
constexpr float kScleraLift = -0.0066f;
constexpr float kIrisLift = -0.0046f;
constexpr float kGlintLift = -0.0032f;
constexpr vec3 kLashColor{0.028f, 0.012f, 0.009f};

vec2 Clockwise(int column, int columns) {
  const float angle = 2 * kPi * column / columns;
  return {-std::cos(angle), std::sin(angle)};
}

// The ball's centre lies `radius` behind the iris centre, so a smaller radius turns the normals
// faster: 0.05 to the side they lean 45 degrees with radius 0.05, but about 21 with 0.13. The
// added y tips them slightly up.
vec3 BallNormal(const FaceDesign& design, vec2 at, float radius) {
  return glm::normalize(vec3(at - design.irisCentre, radius) + vec3(0, 0.08f * radius, 0));
}

void AddSclera(const FaceDesign& design, FaceMesh& mesh) {
  // Fractions of the way from the eye's centre to its outline. The last runs 30% past the outline,
  // so that the white goes on behind the lids.
  constexpr std::array kLoops{0.0f, 0.6f, 0.84f, 1.0f, 1.3f};
  constexpr int kColumns = 20;
  mesh.AddSheet(kLoops.size(), kColumns, true, [&](int row, int column) {
    const float angle = 2 * kPi * column / kColumns;
    const vec2 at = glm::mix(design.eye.Centre(), design.eye.At(angle), kLoops[row]);
    const float shade =
        Ramp(0.55f, 1, kLoops[row]) * (0.25f + 0.75f * Ramp(-0.3f, 0.6f, std::sin(angle)));
    return FaceVertex{.position = design.skull.Front(at, kScleraLift),
                      .tissue = Tissue::Sclera,
                      .color = glm::mix(vec3(1), {0.50f, 0.46f, 0.52f}, shade),
                      .lidAngle = angle,
                      .lidHold = std::min(kLoops[row], 1.0f),
                      .normal = BallNormal(design, at, 0.13f)};
  });
}

FaceMesh Liner(const FaceDesign& design) {
  constexpr int kColumns = 27;
  FaceMesh mesh;
  mesh.AddSheet(4, kColumns, false, [&](int row, int column) {
    const float along = static_cast<float>(column) / (kColumns - 1);
    const float angle = glm::mix(0.0f, kPi + 0.55f, along);
    const float width =
        design.liner * Power(Ramp(-0.04f, 0.5f, along), 0.6f) * Ramp(1.0f, 0.76f, along);
    // Each point is an offset from the lid's outline and a lift: the strip starts tucked inside
    // the outline, rises, and comes down near `width`.
    const std::array<vec2, 4> section{{{-0.0012f, -0.003f},
                                       {-0.0014f, 0.0016f + 0.2f * width},
                                       {0.5f * width - 0.0005f, 0.0018f + 0.3f * width},
                                       {width - 0.0003f, 0.0008f}}};
    const float offset = section[row].x * Ramp(1.02f, 0.9f, along);
    return FaceVertex{.position = design.skull.Front(design.eye.At(angle, offset), section[row].y),
                      .tissue = Tissue::Lash,
                      .color = kLashColor,
                      .lidAngle = angle,
                      .lidOffset = offset,
                      .lidHold = 1};
  });
  mesh.Smooth();
  return mesh;
}

/// `place` and `radius` are in radii of the iris; both eyes have theirs on the same side.
void AddGlint(const FaceDesign& design, float side, vec2 place, float radius, FaceMesh& mesh) {
  constexpr int kColumns = 18;
  const vec2 centre = design.irisCentre * vec2(side, 1) + place * design.irisRadii;
  mesh.AddSheet(2, kColumns, true, [&](int row, int column) {
    // Row 0 collapses to the centre and row 1 is the rim. Both axes use the iris's x radius, so
    // the glint stays a circle on an oval iris.
    const vec2 at = centre + Clockwise(column, kColumns) * (row * radius * design.irisRadii.x);
    return FaceVertex{.position = design.skull.Front(at, kGlintLift),
                      .tissue = Tissue::Glint,
                      .normal = glm::normalize(vec3(-0.3f, 0.4f, 1))};
  });
}

/// `lean` is the direction of its tip in the face plane, in radians from straight out.
void AddLash(const FaceDesign& design, float angle, float length, float lean, FaceMesh& mesh) {
  constexpr int kColumns = 6;
  const float rootOffset = 0.35f * design.liner;
  const vec2 root = design.eye.At(angle, rootOffset);
  mesh.AddSheet(3, kColumns, false, [&](int row, int column) {
    const float along = static_cast<float>(column) / (kColumns - 1);
    // The lash curls up towards its tip: with a lean of 0.5 it leaves the root at -0.05 and ends
    // at 0.5.
    const float heading = lean - 0.55f * (1 - along);
    const vec2 forward(std::cos(heading), std::sin(heading));
    const float width = 0.56f * design.liner * Power(1 - along, 0.8f);
    const vec2 at = root + forward * (length * along) +
                    vec2(-forward.y, forward.x) * (width * static_cast<float>(row - 1));
    const float lift = 0.002f + 0.42f * length * along + (row == 1 ? 0.5f * width : 0);
    return FaceVertex{.position = design.skull.Front(at, lift),
                      .tissue = Tissue::Lash,
                      .color = kLashColor,
                      .anchor = root,
                      .lidAngle = angle,
                      .lidOffset = rootOffset,
                      .lidHold = 1};
  });
}

}  // namespace

FaceMesh SculptIrises(const FaceDesign& design) {
  constexpr int kRows = 3;
  constexpr int kColumns = 32;
  FaceMesh mesh;
  mesh.AddSheet(kRows, kColumns, true, [&](int row, int column) {
    // The float divisor gives rings at 0, 0.5 and 1; whole-number division would drop the middle
    // ring onto the centre.
    const vec2 at =
        design.irisCentre + Clockwise(column, kColumns) * design.irisRadii * (row / (kRows - 1.0f));
    return FaceVertex{.position = design.skull.Front(at, kIrisLift),
                      .tissue = Tissue::Iris,
                      .normal = BallNormal(design, at, 0.05f)};
  });
  mesh.Mirror();
  return mesh;
}

FaceMesh SculptEyes(const FaceDesign& design) {
  FaceMesh mesh = Liner(design);
  AddSclera(design, mesh);
  mesh.Mirror();
  // Added after Mirror, once for each eye, because a mirrored glint would sit on the opposite side
  // of the other iris.
  for (const float side : {1.0f, -1.0f}) {
    AddGlint(design, side, {-0.38f, 0.34f}, 0.27f, mesh);
    AddGlint(design, side, {0.44f, -0.34f}, 0.115f, mesh);
  }
  return mesh;
}

FaceMesh SculptLashes(const FaceDesign& design) {
  FaceMesh mesh;
  // Lashes of 0.01 or less become one flick that points down; at 0.02 there are three, of 0.02,
  // 0.0172 and 0.0136.
  const bool fanned = design.lashes > 0.01f;
  AddLash(design, kLashAngle + 0.2f, design.lashes, fanned ? 0.5f : -0.85f, mesh);
  if (fanned) {
    AddLash(design, kLashAngle - 0.08f, 0.86f * design.lashes, 0.8f, mesh);
    AddLash(design, kLashAngle - 0.36f, 0.68f * design.lashes, 1.05f, mesh);
  }
  mesh.Smooth();
  mesh.Mirror();
  return mesh;
}

FaceMesh SculptBrows(const FaceDesign& design, const BrowForm& form) {
  constexpr int kRows = 5;
  constexpr int kColumns = 17;
  // The middle control point of a quadratic curve, placed so that the curve passes the peak
  // halfway: for heights 1.570, 1.575 and 1.561 it is 1.5845, and (1.570 + 2 * 1.5845 + 1.561) / 4
  // = 1.575.
  const vec2 pull = 2.0f * form.peak - (form.head + form.tail) / 2.0f;
  FaceMesh mesh;
  mesh.AddSheet(kRows, kColumns, false, [&](int row, int column) {
    // Crowds the columns at both tips, where `ends` rounds the brow off over the first 9% and the
    // last 12% of its length: column 1 lies at about 0.01, column 8 at 0.5.
    const float along = (1 - std::cos(kPi * column / (kColumns - 1))) / 2;
    const vec2 from = glm::mix(form.head, pull, along);
    const vec2 to = glm::mix(pull, form.tail, along);
    const vec2 forward = glm::normalize(to - from);
    const float ends = Power(1 - Power(1 - along / 0.09f, 2), 0.5f) *
                       Power(1 - Power((along - 0.88f) / 0.12f, 2), 0.5f);
    // Half the thickness. The square keeps the head broad for longer: halfway along, only a
    // quarter of the change to the tail's width is made.
    const float width = glm::mix(form.headWidth, form.tailWidth, along * along) * ends / 2;
    const float round = kPi * row / (kRows - 1);
    const vec2 at =
        glm::mix(from, to, along) - vec2(-forward.y, forward.x) * (width * std::cos(round));
    return FaceVertex{design.skull.Front(at, 0.0006f + 0.0028f * ends * std::sin(round)),
                      Tissue::Brow};
  });
  mesh.Smooth();
  mesh.Mirror();
  return mesh;
}

}  // namespace corvane::bake

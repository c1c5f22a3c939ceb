/*
 * Builds the list of tracked face shapes, each a function from a vertex to its displacement.
 * TrackedShapes walks kFrameOrder, binds the design to each movement, and flips it where the right
 * side is wanted. The movements are sums of a few helpers: ArchLids reshapes the eye's outline,
 * JawShare spreads the jaw's motion, and Flesh slides skin over the skull with a weight taken from
 * the vertex's place at the mouth, cheek or brow. They keep no state, so one movement can call
 * another, as Smile does with RaiseCheek.
 */
#include <fmt/format.h>

#include "bake/face/face_shapes.h"
#include "bake/face/falloff.h"

// Movements that have a side are written for the left one.
namespace corvane::bake {
namespace {

/// How far a closing upper lid passes the lower one, so that it closes the widest eye variant too.
constexpr float kBlinkOverlap = 0.0065f;
constexpr vec3 kJawDrop{0, -0.033f, -0.010f};

using Movement = vec3 (*)(const FaceDesign&, const FaceVertex&);

// Changes a copy of the eye's outline and lets MoveLids carry the vertex from the old outline to
// the new one. Positive amounts open the eye on either lid and negative ones close it, so Squint
// passes two negatives and Widen two positives.
vec3 ArchLids(const FaceDesign& design, const FaceVertex& vertex, float upper, float lower) {
  if (vertex.tissue == Tissue::Sclera) return {};
  EyeOutline outline = design.eye;
  outline.upper += upper;
  outline.lower += lower;
  return MoveLids(design, outline, vertex);
}

/// How the band and the lashes swing round the edge of a closing upper lid, in the face plane.
vec2 SwingLash(const FaceDesign& design, const FaceVertex& vertex) {
  const vec2 fromRoot = vec2(vertex.position) - vertex.anchor;
  const vec2 fromEdge = vertex.anchor - design.eye.At(vertex.lidAngle);
  const vec2 upright = vec2(0.25f * fromEdge.x, 0.85f * vertex.lidOffset) - fromEdge;
  // The lash is turned by 72 degrees about its root and shortened to 0.85 of its length.
  // Subtracting `fromRoot` leaves the displacement instead of the new place.
  const vec2 lowered = 0.85f * vec2(Turn(-72, {0, 0, 1}) * vec3(fromRoot, 0)) - fromRoot;
  // `upright` moves the root itself. It fades out below the eye's corners, so lashes on the lower
  // lid keep only the turn.
  return upright * Ramp(-0.2f, 0.3f, std::sin(vertex.lidAngle)) + lowered;
}

vec3 Blink(const FaceDesign& design, const FaceVertex& vertex) {
  constexpr float kLowerRise = 0.011f;
  if (vertex.tissue == Tissue::Sclera || vertex.position.x < 0) return {};
  // The two lids together cover the opening plus the overlap. For an opening of 40 mm the lower
  // lid rises 11 mm and the upper one drops 35.5 mm, which makes 46.5 mm, or 6.5 mm more than the
  // opening.
  const float drop = design.eye.upper + design.eye.lower - kLowerRise + kBlinkOverlap;
  vec3 move = ArchLids(design, vertex, -drop, -kLowerRise);
  if (vertex.tissue == Tissue::Lash) {
    move = design.skull.Slide(vertex.position, vec2(move) + SwingLash(design, vertex));
    move.z += 0.001f;
  }
  const float arch = std::sin(vertex.lidAngle);
  // Brings the upper lid up to 4.2 mm forward and takes the lower one up to 2 mm back, so the
  // upper passes in front where they overlap. lidHold fades this to nothing at the outermost loop.
  move.z += vertex.lidHold * (arch > 0 ? 0.0042f * Power(arch, 0.5f) : 0.002f * arch);
  return move;
}

vec3 Gaze(const FaceDesign& design, const FaceVertex& vertex, vec2 step) {
  if (vertex.position.x < 0) return {};
  if (vertex.tissue == Tissue::Iris) return design.skull.Slide(vertex.anchor, step);
  if (vertex.tissue == Tissue::Glint) return design.skull.Slide(vertex.anchor, 0.7f * step);
  // The lids follow only the vertical part of the gaze. LookDown's step of -12 mm lowers the upper
  // lid by 8.4 mm and the lower lid by 1.8 mm, while LookIn and LookOut leave the lids where they
  // are.
  return ArchLids(design, vertex, step.y * (step.y > 0 ? 0.3f : 0.7f), -0.15f * step.y);
}

vec3 LookDown(const FaceDesign& d, const FaceVertex& v) { return Gaze(d, v, {0, -0.012f}); }
vec3 LookIn(const FaceDesign& d, const FaceVertex& v) { return Gaze(d, v, {-0.013f, 0}); }
vec3 LookOut(const FaceDesign& d, const FaceVertex& v) { return Gaze(d, v, {0.016f, 0}); }
vec3 LookUp(const FaceDesign& d, const FaceVertex& v) { return Gaze(d, v, {0, 0.011f}); }
vec3 Squint(const FaceDesign& d, const FaceVertex& v) { return ArchLids(d, v, -0.005f, -0.014f); }
vec3 Widen(const FaceDesign& d, const FaceVertex& v) { return ArchLids(d, v, 0.007f, 0.002f); }

/// How much of the jaw's movement a vertex shares: 0 to 1.
float JawShare(const FaceDesign& design, const FaceVertex& vertex) {
  if (vertex.tissue == Tissue::LowerTeeth || vertex.tissue == Tissue::Tongue) return 1;
  if (vertex.tissue != Tissue::Skin && vertex.tissue != Tissue::Cavity) return 0;
  const float side = PlaceAtMouth(design.mouth, vertex).side;
  // `side` is positive on the upper lip and negative on the lower. Both branches give 0.2 at 0, so
  // the skin doesn't tear at the corner; the share falls to 0 at side 1 and grows to 1 at side -1.
  const float share = side > 0 ? 0.2f * Power(1 - side, 1.6f) : 0.2f - 0.8f * side;
  // The chin drops less than the lip, which keeps the face round.
  return share * glm::mix(1.0f, 0.7f, Ramp(1.405f, 1.36f, vertex.anchor.y)) *
         Ramp(1.48f, 1.435f, vertex.anchor.y) * Ramp(-0.03f, 0.08f, vertex.position.z);
}

vec3 JawForward(const FaceDesign& d, const FaceVertex& v) {
  return JawShare(d, v) * vec3(0, 0, 0.012f);
}

vec3 JawSideways(const FaceDesign& d, const FaceVertex& v) {
  return JawShare(d, v) * vec3(0.015f, 0, 0);
}

vec3 JawOpen(const FaceDesign& d, const FaceVertex& v) {
  const MouthPlace at = PlaceAtMouth(d.mouth, v);
  return JawShare(d, v) * kJawDrop +
         vec3(-0.002f * at.across * at.around, 0.003f * at.lips * std::max(at.side, 0.0f), 0);
}

/// Seals the lips over an open jaw.
vec3 MouthClose(const FaceDesign& d, const FaceVertex& v) {
  const MouthPlace at = PlaceAtMouth(d.mouth, v);
  const float meeting = 0.2f + 0.15f * std::abs(at.side);
  const vec3 open = JawOpen(d, v);
  const vec3 sealed = meeting * kJawDrop;
  return at.around * Ramp(1.25f, 0.95f, std::abs(at.across)) * (sealed - open) * vec3(0, 1, 1);
}

/// Slides the flesh round the mouth over the skull, and pushes it out.
vec3 Flesh(const FaceDesign& d, const FaceVertex& v, float weight, vec3 move) {
  if (weight == 0) return {};
  // The weight scales the step before the slide, so a partly moved vertex still follows the skull.
  // move.z comes on top of that, as a push away from it.
  return d.skull.Slide(v.anchor, weight * vec2(move)) + vec3(0, 0, weight * move.z);
}

/// 0 at the right corner and 1 at the left; the two sides add up to 1.
float LeftShare(const MouthPlace& at) { return Ramp(-0.7f, 0.7f, at.across); }

vec3 PullCorner(const FaceDesign& d, const FaceVertex& v, vec3 pull) {
  const MouthPlace at = PlaceAtMouth(d.mouth, v);
  const float reach = std::clamp(at.across, 0.0f, 1.15f);
  // `reach` counts once for the sideways pull and twice for the rest, so the mouth's line bends in
  // a curve. Halfway to the corner, Smile's 11 mm become 5.5 mm sideways but 2.75 mm upwards,
  // before `around` fades them.
  return Flesh(d, v, at.around * reach, pull * vec3(1, reach, reach));
}

/// `side` is 1 for the upper lip and -1 for the lower.
vec3 MoveLip(const FaceDesign& d, const FaceVertex& v, float side, vec3 move) {
  const MouthPlace at = PlaceAtMouth(d.mouth, v);
  // The product is positive only on the chosen lip. It reaches 0 where the lips meet at the
  // corner, so moving one lip doesn't drag the other.
  return Flesh(d, v, at.lips * std::max(at.side * side, 0.0f), move);
}

vec3 MoveLeftLip(const FaceDesign& d, const FaceVertex& v, float side, float rise) {
  return MoveLip(d, v, side, {0, rise, 0}) * LeftShare(PlaceAtMouth(d.mouth, v));
}

vec3 Purse(const FaceDesign& d, const FaceVertex& v, float narrowing, float parting) {
  const MouthPlace at = PlaceAtMouth(d.mouth, v);
  const float across = std::clamp(at.across, -1.2f, 1.2f);
  // Works against the design's own smile: the corners drop by 0.56 of it and the middle rises by
  // 0.24, which levels the line of the mouth.
  const float level = -0.8f * d.mouth.smile * (across * across - 0.3f);
  return Flesh(d, v, at.around, {-narrowing * d.mouth.halfWidth * across, level, 0.004f}) +
         Flesh(d, v, at.lips, {0, parting * at.side + 0.2f * at.above, 0.008f});
}

vec3 Funnel(const FaceDesign& d, const FaceVertex& v) {
  // The lower teeth drop by 0.7 of the open jaw, about 23 mm, while everything else takes 0.36 of
  // its own share.
  return Purse(d, v, 0.32f, 0.003f) +
         (v.tissue == Tissue::LowerTeeth ? 0.7f : 0.36f) * JawOpen(d, v);
}
vec3 Pucker(const FaceDesign& d, const FaceVertex& v) { return Purse(d, v, 0.45f, 0); }

vec3 MouthSideways(const FaceDesign& d, const FaceVertex& v) {
  return Flesh(d, v, PlaceAtMouth(d.mouth, v).around, {0.016f, 0.001f, 0});
}

vec3 RaiseCheek(const FaceDesign& d, const FaceVertex& v) {
  const float cheek = FaceSkin(v) * Hill(v.anchor, {0.078f, 1.448f}, {0.056f, 0.036f});
  return Flesh(d, v, cheek, {0.001f, 0.005f, 0.005f}) + ArchLids(d, v, 0, -0.008f);
}

vec3 Smile(const FaceDesign& d, const FaceVertex& v) {
  return PullCorner(d, v, {0.011f, 0.011f, -0.001f}) + MoveLeftLip(d, v, 1, 0.004f) +
         MoveLeftLip(d, v, -1, -0.005f) + 0.55f * RaiseCheek(d, v);
}

vec3 Frown(const FaceDesign& d, const FaceVertex& v) { return PullCorner(d, v, {0, -0.018f, 0}); }

vec3 Dimple(const FaceDesign& d, const FaceVertex& v) {
  return PullCorner(d, v, {0.008f, 0.002f, -0.004f});
}

vec3 Stretch(const FaceDesign& d, const FaceVertex& v) {
  return PullCorner(d, v, {0.012f, -0.008f, 0}) + MoveLeftLip(d, v, -1, -0.003f);
}

vec3 RollLip(const FaceDesign& d, const FaceVertex& v, float side) {
  const float above = PlaceAtMouth(d.mouth, v).above;
  // Draws each point 0.65 of its way to the line between the lips. A point 10 mm above it ends at
  // 3.5 mm where the lip's weight is 1. Because `above` changes sign, the same formula serves both
  // lips.
  return MoveLip(d, v, side, {0, -0.65f * above, -0.004f * Hill(above / 0.016f)});
}

vec3 RollLower(const FaceDesign& d, const FaceVertex& v) { return RollLip(d, v, -1); }
vec3 RollUpper(const FaceDesign& d, const FaceVertex& v) { return RollLip(d, v, 1); }

vec3 ShrugLower(const FaceDesign& d, const FaceVertex& v) {
  const MouthPlace at = PlaceAtMouth(d.mouth, v);
  return Flesh(d, v, at.around * Hill(at.across / 1.4f), {0, 0.007f, 0}) +
         MoveLip(d, v, -1, {0, 0, 0.005f});
}

vec3 ShrugUpper(const FaceDesign& d, const FaceVertex& v) {
  return MoveLip(d, v, 1, {0, 0.004f, 0.004f});
}

vec3 Press(const FaceDesign& d, const FaceVertex& v) {
  const MouthPlace at = PlaceAtMouth(d.mouth, v);
  return Flesh(d, v, at.lips * LeftShare(at), {0, -0.45f * at.above, -0.0015f}) +
         PullCorner(d, v, {0.003f, -0.002f, 0});
}

vec3 LowerDown(const FaceDesign& d, const FaceVertex& v) { return MoveLeftLip(d, v, -1, -0.011f); }
vec3 UpperUp(const FaceDesign& d, const FaceVertex& v) { return MoveLeftLip(d, v, 1, 0.008f); }

/// Moves the left brow's two ends, and the forehead under it.
vec3 MoveBrow(const FaceDesign& d, const FaceVertex& v, vec2 head, vec2 tail) {
  // Brow vertices move fully on the left and not at all on the right. Skin takes at most half of
  // that, and its hill has no cut at the middle line.
  const float weight = v.tissue == Tissue::Brow
                           ? static_cast<float>(v.position.x > 0)
                           : 0.5f * FaceSkin(v) * Hill(v.anchor, {0.07f, 1.59f}, {0.075f, 0.045f});
  return Flesh(d, v, weight, {glm::mix(head, tail, Ramp(0.01f, 0.13f, v.anchor.x)), 0});
}

vec3 BrowDown(const FaceDesign& d, const FaceVertex& v) {
  return MoveBrow(d, v, {-0.006f, -0.018f}, {-0.002f, -0.002f}) + ArchLids(d, v, -0.004f, 0);
}

vec3 BrowInnerUp(const FaceDesign& d, const FaceVertex& v) {
  const Displacement left = [&d](const FaceVertex& vertex) {
    return MoveBrow(d, vertex, {-0.001f, 0.021f}, {0, -0.001f});
  };
  // One shape raises both sides, so it is listed without a side. Near the middle line the skin
  // gets a part from each half, and the two add up.
  return left(v) + Flipped(left)(v);
}

vec3 BrowOuterUp(const FaceDesign& d, const FaceVertex& v) {
  return MoveBrow(d, v, {0, 0.003f}, {0, 0.019f}) + ArchLids(d, v, 0.002f, 0);
}

vec3 CheekPuff(const FaceDesign& d, const FaceVertex& v) {
  if (v.tissue != Tissue::Skin) return 0.3f * Pucker(d, v);
  // LeftSide folds the right cheek onto the left, so one hill puffs both. Taking out the lips'
  // weight leaves them to Pucker alone.
  const vec3 from = LeftSide(v.position) - vec3(0.1f, 1.43f, 0.1f);
  const float cheek = Hill(glm::length(from / vec3(0.095f, 0.085f, 0.13f))) *
                      Ramp(1.48f, 1.44f, v.anchor.y) * (1 - PlaceAtMouth(d.mouth, v).lips);
  return 0.015f * cheek * d.skull.Normal(v.position) + 0.3f * Pucker(d, v);
}

vec3 Sneer(const FaceDesign& d, const FaceVertex& v) {
  const float wing = FaceSkin(v) * Hill(v.anchor, {0.017f, 1.46f}, {0.028f, 0.032f});
  return Flesh(d, v, wing, {0.001f, 0.007f, 0.001f}) + MoveLeftLip(d, v, 1, 0.003f) +
         MoveBrow(d, v, {-0.002f, -0.006f}, {0, 0}) + ArchLids(d, v, 0, -0.003f);
}

vec3 TongueOut(const FaceDesign& d, const FaceVertex& v) {
  const vec3 room = 0.25f * JawOpen(d, v);
  if (v.tissue != Tissue::Tongue) return room;
  const float tip = Ramp(0.095f, 0.15f, v.position.z);
  // The tongue's root rises 11 mm and goes 30 mm forward, while the tip sinks 4 mm and goes 42 mm
  // forward. The square keeps the bend near the tip.
  return room + vec3(0, 0.011f - 0.015f * tip * tip, 0.030f + 0.012f * tip);
}

// LeftThenRight gives two shapes in a row. The eyes need Right on its own, because all seven left
// shapes come before the seven right ones.
enum class Sides { AsWritten, Right, LeftThenRight };
struct Entry {
  Movement move;
  Sides sides = Sides::AsWritten;
};
constexpr Sides kRight = Sides::Right;
constexpr Sides kBoth = Sides::LeftThenRight;

// clang-format off
constexpr Entry kFrameOrder[] = {
    {Blink}, {LookDown}, {LookIn}, {LookOut}, {LookUp}, {Squint}, {Widen},
    {Blink, kRight}, {LookDown, kRight}, {LookIn, kRight}, {LookOut, kRight}, {LookUp, kRight},
    {Squint, kRight}, {Widen, kRight},
    {JawForward}, {JawSideways, kBoth}, {JawOpen},
    {MouthClose}, {Funnel}, {Pucker}, {MouthSideways, kBoth}, {Smile, kBoth}, {Frown, kBoth},
    {Dimple, kBoth}, {Stretch, kBoth}, {RollLower}, {RollUpper}, {ShrugLower}, {ShrugUpper},
    {Press, kBoth}, {LowerDown, kBoth}, {UpperUp, kBoth},
    {BrowDown, kBoth}, {BrowInnerUp}, {BrowOuterUp, kBoth},
    {CheekPuff}, {RaiseCheek, kBoth}, {Sneer, kBoth}, {TongueOut}};
// clang-format on

}  // namespace

std::vector<FaceShape> TrackedShapes(const FaceDesign& design) {
  std::vector<FaceShape> shapes;
  const auto add = [&shapes](Displacement move) {
    // The name comes from the place in the list, starting at A01, so adding, removing or moving an
    // entry in kFrameOrder renames every shape after it.
    shapes.push_back({fmt::format("track.blendshape.A{:02}", shapes.size() + 1), std::move(move)});
  };
  for (const Entry& entry : kFrameOrder) {
    // The shapes hold a reference to `design` and not a copy, so it must outlive the returned
    // list.
    const Displacement written = std::bind_front(entry.move, std::cref(design));
    if (entry.sides != Sides::Right) add(written);
    if (entry.sides != Sides::AsWritten) add(Flipped(written));
  }
  return shapes;
}

}  // namespace corvane::bake

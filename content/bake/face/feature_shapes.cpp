/*
 * Turns tables of jaw, eye, nose, mouth and ear variants into named shapes, each a function that
 * answers how far a vertex moves. The jaw, eye and nose overloads of Shape compare the design at
 * rest with an altered copy, while those for mouth and ear scale distances directly. They are
 * written for the left side, and Add wraps them so that vertices with negative x get the reflected
 * movement. A variant's place in its table gives the number in the name, which has to agree with
 * the titles offered for the feature.
 */
#include <fmt/format.h>

#include <array>

#include "bake/face/anatomy.h"
#include "bake/face/face_shapes.h"
#include "bake/face/falloff.h"

// The first variant of each feature is the default and stays close to the face at rest.
namespace corvane::bake {
namespace {

template <typename Variant>
using Variants = std::array<Variant, kFeatureVariants>;

/// Additions to the skull's numbers, and the chin's drop.
struct JawVariant {
  float fullness, taper, cheeks, chin;
};
constexpr Variants<JawVariant> kJaws{{{0.03f, 0, 0, 0},                   // oval
                                      {0.75f, -0.07f, 0.008f, -0.004f},   // round
                                      {-0.32f, 0.075f, -0.002f, 0.007f},  // heart
                                      {1.5f, 0, -0.004f, 0.005f}}};       // square

/// Changes to the corners and the arches, and the scale of the iris.
struct EyeVariant {
  vec2 inner, outer;
  float upper, lower, iris;
};
constexpr Variants<EyeVariant> kEyes{
    {{{0, 0}, {0, 0}, 0.0003f, 0, 1},                                  // bright
     {{0.005f, 0.003f}, {0, -0.002f}, 0.001f, 0.004f, 1.06f},          // round
     {{-0.002f, -0.006f}, {0.001f, 0.004f}, -0.008f, -0.006f, 0.92f},  // cat
     {{0, 0.007f}, {0, -0.004f}, -0.009f, -0.003f, 0.97f}}};           // gentle

/// The tip's rise, and factors of the nose's measures.
struct NoseVariant {
  float rise, height, width, bridge;
};
constexpr Variants<NoseVariant> kNoses{{{0, 1.03f, 1, 1},                 // button
                                        {0.004f, 0.66f, 0.70f, 0.3f},     // tiny
                                        {0, 1.25f, 1.3f, 1},              // broad
                                        {-0.004f, 1.55f, 0.95f, 2.3f}}};  // straight

/// Factors of the width and the lips, the corners' rise, and the gap between the lips.
struct MouthVariant {
  float width, lips, smile, parting;
};
constexpr Variants<MouthVariant> kMouths{{{1, 1, 0.0004f, 0},                // soft smile
                                          {0.72f, 1.2f, -0.004f, 0},         // petite
                                          {1.08f, 1.6f, -0.002f, 0},         // full
                                          {1.25f, 0.85f, 0.004f, 0.011f}}};  // grin

/// The scale, how far it swings away from the head, and the length of a pointed tip.
struct EarVariant {
  float scale, swing, tip;
};
constexpr Variants<EarVariant> kEars{{{1.02f, 0, 0},         // plain
                                      {0.76f, -0.1f, 0},     // small
                                      {1.28f, 0.35f, 0},     // large
                                      {1, 0.15f, 0.036f}}};  // pointed

vec3 Shape(const FaceDesign& design, const JawVariant& jaw, const FaceVertex& vertex) {
  if (vertex.tissue != Tissue::Skin) return {};
  const Skull& rest = design.skull;
  // The skull keeps its own `chin`, because the variant's drop is applied separately below as a
  // plain downward step.
  const Skull skull{rest.jawFullness + jaw.fullness, rest.chinTaper + jaw.taper,
                    rest.cheeks + jaw.cheeks, rest.chin};
  const vec3 at = vertex.position;
  const vec3 direction = glm::normalize(at - Skull::kCentre);
  const float fromEye = glm::length((vertex.anchor - design.eye.Centre()) / vec2(0.058f, 0.05f));
  // Holds the lips still, and at the front also the surroundings of the eye, where the separate
  // lashes and brows would otherwise come loose. The hold ends gradually between 0.95 and 1.5
  // times the ellipse round the eye.
  const float free = (1 - PlaceAtMouth(design.mouth, vertex).lips) *
                     (at.z > 0.04f ? Ramp(0.95f, 1.5f, fromEye) : 1);
  // Both skulls are asked along the same ray and only the difference is used, so relief on top of
  // the skull, such as the nose, is carried along unchanged.
  return free * (skull.Toward(direction) - rest.Toward(direction) -
                 vec3(0, jaw.chin * Ramp(1.42f, 1.35f, at.y), 0));
}

vec3 Shape(const FaceDesign& design, const EyeVariant& eye, const FaceVertex& vertex) {
  const EyeOutline& rest = design.eye;
  EyeOutline outline{rest.inner + eye.inner, rest.outer + eye.outer, rest.upper + eye.upper,
                     rest.lower + eye.lower};
  // Changing the arches or corners would also shift the point where the lashes are rooted. Moving
  // both corners back by that shift returns the point to its place at rest while the rest of the
  // outline keeps its new form.
  const vec2 drift = outline.At(kLashAngle) - rest.At(kLashAngle);
  outline.inner -= drift;
  outline.outer -= drift;
  if (vertex.tissue != Tissue::Iris && vertex.tissue != Tissue::Glint) {
    return MoveLids(design, outline, vertex);
  }
  // The iris follows the centre of the opening and scales about its own centre: at 0.92, a point
  // 20 mm out moves 1.6 mm inwards.
  const vec2 growth = (vertex.anchor - design.irisCentre) * (eye.iris - 1);
  return design.skull.Slide(vertex.anchor, outline.Centre() - rest.Centre() + growth);
}

vec3 Shape(const FaceDesign& design, const NoseVariant& nose, const FaceVertex& vertex) {
  const NoseForm& rest = design.nose;
  NoseForm form = rest;
  form.tipHeight *= nose.height;
  // The wings stand out in step with the width, but never by less than 0.7 of their height at
  // rest.
  form.wingHeight *= std::max(nose.width, 0.7f);
  form.bridgeHeight *= nose.bridge;
  // Width and place change by moving the skin, which takes its painted shading along.
  const float near =
      Ramp(1, 0.35f, glm::length((vertex.anchor - vec2(0, rest.tipY)) / vec2(0.052f, 0.034f)));
  // At full weight a width of 1.3 moves a point at x = 0.02 outwards by 6 mm. The weight is 0
  // outside the ellipse round the tip, so the cheeks stay put.
  const vec2 step = near * vec2(vertex.anchor.x * (nose.width - 1), nose.rise);
  const float growth = form.Relief(vertex.anchor) - rest.Relief(vertex.anchor);
  // Vertices tied to the lids move less the closer they follow them, which leaves the eye to its
  // own feature.
  return FaceSkin(vertex) * (1 - vertex.lidHold) *
         (design.skull.Slide(vertex.anchor, step) + vec3(0, 0, growth));
}

vec3 Shape(const FaceDesign& design, const MouthVariant& mouth, const FaceVertex& vertex) {
  const MouthPlace at = PlaceAtMouth(design.mouth, vertex);
  // Beyond 1.15 half widths the sideways step stops growing, so the cheeks are not dragged ever
  // farther.
  const float across = std::clamp(at.across, -1.15f, 1.15f);
  const float swell = (mouth.lips - 1) * at.lips * std::abs(at.side);
  // The sign of `side` drives the lips apart and its 0 at the corners keeps them joined. In the
  // grin's 11 mm gap, the upper lip rises 2.75 mm and the lower one sinks 8.25 mm.
  const float parting = mouth.parting * at.lips * at.side * (at.side > 0 ? 0.25f : 0.75f);
  // Width and corner lift use the wide weight `around`, so the nearby skin follows. For the petite
  // mouth, the female corner moves inwards by 0.28 * 0.034, about 9.5 mm, at full weight.
  const vec2 step(at.around * (mouth.width - 1) * design.mouth.halfWidth * across,
                  at.around * mouth.smile * across * across +
                      swell * std::clamp(at.above, -0.009f, 0.007f) + parting);
  return design.skull.Slide(vertex.anchor, step) + vec3(0, 0, 0.003f * swell);
}

vec3 Shape(const FaceDesign&, const EarVariant& ear, const FaceVertex& vertex) {
  if (vertex.tissue != Tissue::Ear) return {};
  const vec3 from = vertex.position - kEarRoot;
  const vec3 pointing = glm::normalize(vec3(0.75f, 0.62f, -0.3f));
  // The exponent gathers the stretch at the end of a pointed ear: halfway out the factor is about
  // 0.09, or 3 mm of the 36. Power gives 0 for whatever lies on the other side of the root.
  const float tip = Power(glm::dot(from, pointing) / 0.043f, 3.5f);
  // Scaling and swing both vanish at the root, so the ear stays attached. A positive swing moves
  // what lies behind the root outwards, at right angles to its distance from the vertical axis
  // there.
  return from * (ear.scale - 1) + ear.swing * vec3(-from.z, 0, from.x) + pointing * (ear.tip * tip);
}

template <typename Variant>
void Add(std::vector<FaceShape>& shapes, const FaceDesign& design, std::string_view feature,
         const Variants<Variant>& variants) {
  for (size_t i = 0; i < variants.size(); ++i) {
    // The variant is copied but the design is held by reference, so only the table entry travels
    // with the shape.
    const Displacement left = [&design, variant = variants[i]](const FaceVertex& vertex) {
      return Shape(design, variant, vertex);
    };
    shapes.push_back({fmt::format("{}_{:02}", feature, i + 1),
                      [left, right = Flipped(left)](const FaceVertex& vertex) {
                        return vertex.position.x < 0 ? right(vertex) : left(vertex);
                      }});
  }
}

}  // namespace

std::vector<FaceShape> FeatureShapes(const FaceDesign& design) {
  std::vector<FaceShape> shapes;
  // These names must match the stems of the features in face.cpp, since decorations and shapes are
  // numbered alike.
  Add(shapes, design, "face", kJaws);
  Add(shapes, design, "eye", kEyes);
  Add(shapes, design, "nose", kNoses);
  Add(shapes, design, "mouth", kMouths);
  Add(shapes, design, "ear", kEars);
  return shapes;
}

}  // namespace corvane::bake

/*
 * Computes the pictures of a face pixel by pixel from the outlines in the face design. For skin,
 * lips, eye make-up and blush, a patch turns uv into a point of the face plane, and the helpers
 * measure that point against the eyes, nose and mouth. Irises and lenses are painted on a square
 * measured in iris radii instead. Skin starts white and each glaze multiplies a tint into it, so
 * the order of the glazes does not matter, whereas lips and make-up carry their cover in alpha.
 * Patch::Uv and IrisUv place vertices on these pictures and must change together with the mappings
 * used for painting.
 */
#include "bake/face/face_paint.h"

#include "bake/face/falloff.h"
#include "bake/kit/paint.h"

namespace corvane::bake {
namespace {

constexpr int kIrisSize = 128;

// The patch starts 2 mm past the middle of the face, about 3 of 256 columns, and folding x gives
// that strip the colours of its mirror image. Callers therefore see x from 0 up. The patch
// measures 0.17 by 0.26, so a height of 3/2 the width keeps pixels nearly square.
Image PaintFace(int width, const std::function<vec4(vec2)>& color) {
  return PaintImage(width, width * 3 / 2, [&](vec2 uv) {
    const vec2 at = kSkinPatch.At(uv);
    return color({std::abs(at.x), at.y});
  });
}

/// A point's place round the eye: the angle of the nearest point of the lids, and its distance.
struct LidPlace {
  // The default distance of a metre lies beyond the reach of the shading round the eye, so a point
  // far from it stays unpainted.
  float angle = 0, distance = 1;
};

// Treats the outline as 48 straight pieces and keeps the nearest. If that is the middle of piece
// 12, the angle is 2 pi * 12.5 / 48, about 1.64, just past the top of the upper lid. The distance
// has no sign, so points inside the opening are measured as well.
LidPlace PlaceAtLids(const EyeOutline& eye, vec2 at) {
  constexpr int kSteps = 48;
  LidPlace place;
  if (glm::distance(at, eye.Centre()) > 0.075f) return place;
  vec2 from = eye.At(0);
  for (int i = 0; i < kSteps; ++i) {
    const vec2 to = eye.At(2 * kPi * (i + 1) / kSteps);
    const float distance = Stroke(at, from, to);
    if (distance < place.distance) place = {2 * kPi * (i + Along(at, from, to)) / kSteps, distance};
    from = to;
  }
  return place;
}

void Glaze(vec3& color, uint32_t tint, float cover) {
  color *= glm::mix(vec3(1), Rgb(tint), cover);
}

void ShadeEye(const FaceDesign& design, vec2 at, vec3& color) {
  const auto [angle, distance] = PlaceAtLids(design.eye, at);
  // The sine is positive along the upper lid, so `upper` tells the lids apart without a jump at
  // the corners. It widens the tint below from 11 to 24 mm and strengthens it from 0.12 to 0.67.
  const float upper = Ramp(-0.3f, 0.5f, std::sin(angle));
  Glaze(color, 0xEFCFC6, Ramp(0.011f + 0.013f * upper, 0, distance) * (0.12f + 0.55f * upper));
  // The crease keeps 4 mm clear of the dark band, which puts it 11.4 mm from the female lid.
  const float crease = design.liner + 0.004f;
  Glaze(color, 0xD9AC9E, 0.5f * Bump(distance - crease, 0.0018f) * Bump(angle - 1.45f, 1.35f));
  const float lowerLine = 0.22f + 0.55f * Bump(angle - 3.4f, 1.6f);
  Glaze(color, 0x9C6458, Ramp(0.0024f, 0.0004f, distance) * lowerLine);
}

void ShadeNose(const FaceDesign& design, vec2 at, vec3& color) {
  const NoseForm& nose = design.nose;
  Glaze(color, 0xFFD2CA, 0.55f * Hill(at, {0, nose.tipY + 0.002f}, {0.028f, 0.024f}));
  Glaze(color, 0xFAB8AC, 0.7f * Hill(at, {0, nose.tipY - 0.0125f}, {0.027f, 0.010f}));
  // One spot serves both sides because x arrives folded.
  Glaze(color, 0xCC8474,
        0.42f * Hill(at, {0.72f * nose.wingSpread, nose.tipY - 0.0095f}, {0.0062f, 0.0036f}));
}

void ShadeMouth(const MouthForm& mouth, vec2 at, vec3& color) {
  const float above = at.y - mouth.LineAt(at.x);
  const float within = Ramp(mouth.halfWidth + 0.003f, mouth.halfWidth, at.x);
  Glaze(color, 0x8A4640, within * Bump(above, 0.0026f));
  Glaze(color, 0xE8A898,
        0.7f * Hill(at, {mouth.halfWidth + 0.001f, mouth.y + mouth.smile + 0.001f}, vec2(0.0065f)));
  Glaze(color, 0xF4C8BC,
        0.55f * Hill(at, {0, mouth.y - mouth.lowerLip - 0.003f}, {0.026f, 0.008f}));
}

/// The brightness of an iris at `p`, in radii with y up: shaded by the lid, glowing below.
float IrisTone(vec2 p, float pupil) {
  const float radius = glm::length(p);
  // The lower limit avoids dividing by zero at the centre of the iris.
  const vec2 spoke = p / std::max(radius, 1e-3f);
  const float fibres = Noise(vec3(spoke * 9.0f, radius * 1.5f));
  const float glow = Ramp(0.25f, -0.7f, p.y) * Bump(radius - 0.7f, 0.36f);
  float tone = 0.50f + 0.62f * glow + 0.04f * fibres;
  tone *= glm::mix(1.0f, 0.42f, Ramp(0, 0.7f, p.y));
  tone *= glm::mix(1.0f, 0.32f, Ramp(0.83f, 0.97f, radius));
  // Inside `pupil` the tone falls to a fifth. A `pupil` of -1 puts every radius beyond the ramp,
  // which leaves no round pupil at all.
  return tone * glm::mix(0.2f, 1.0f, Ramp(pupil - 0.04f, pupil + 0.04f, radius));
}

Image PaintDisc(const std::function<float(vec2)>& tone) {
  return PaintImage(kIrisSize, kIrisSize,
                    [&](vec2 uv) { return vec4(vec3(tone((uv - 0.5f) * vec2(2, -2))), 1); });
}

vec4 EyeMakeupAt(const FaceDesign& design, int variant, vec2 at, LidPlace place) {
  const float upper = Ramp(-0.35f, 0.45f, std::sin(place.angle));
  // Distance counts from the outer edge of the dark band on the upper lid, but from the opening
  // itself on the lower one.
  const float out = place.distance - design.liner * upper;
  if (variant == 0)
    return {1, 1, 1, 0.8f * Ramp(0.017f, 0.002f, out) * Bump(place.angle - 1.9f, 2.1f)};
  if (variant == 1) {
    const vec2 corner = design.eye.outer;
    const float wing = Polygon(at, {corner + vec2(-0.008f, -0.008f), corner + vec2(0.024f, 0.026f),
                                    corner + vec2(-0.028f, 0.032f)});
    // The band fades in away from the inner corner, and `upper` keeps it off the lower lid. Taking
    // the larger of band and wing avoids a darker patch where they overlap.
    const float band = Ramp(0.0075f, 0.004f, out) * Ramp(0.3f, 1.5f, place.angle) * upper;
    return {vec3(0.85f), 0.92f * std::max(band, Ramp(0.001f, -0.0015f, wing))};
  }
  // The smoke reaches 5 mm at its narrowest and up to 21 mm towards the outer corner. The same
  // value sets both its darkness and its cover.
  const float smoke = Ramp(0.005f + 0.016f * Bump(place.angle - 2.4f, 2.3f), 0, out);
  return {vec3(glm::mix(1.0f, 0.4f, smoke)), 0.85f * smoke * (0.55f + 0.45f * upper)};
}

/// 1 within a four-pointed sparkle.
float Sparkle(vec2 p, vec2 centre, float size) {
  const vec2 from = glm::abs(p - centre) / size;
  // An exponent below 1 pulls the sides inwards: the outline is a full `size` from the centre
  // along an axis, but only about 0.315 of it in x and y on the diagonal.
  return Ramp(1.08f, 0.9f, Power(from.x, 0.6f) + Power(from.y, 0.6f));
}

float Freckles(vec2 at) {
  float cover = 0;
  for (int i = 0; i < 15; ++i) {
    const float x = 0.012f + 0.007f * i;
    // The scatter depends on the spot's index alone, so each pixel finds the spots in the same
    // places.
    const vec2 spot(x, 1.476f - 0.02f * Ramp(0, 0.055f, x) + 0.021f * (Hash(i, 3) - 0.6f));
    cover = std::max(cover, Ramp(0.0016f + 0.001f * Hash(i, 5), 0.0008f, glm::distance(at, spot)));
  }
  return cover;
}

}  // namespace

vec2 Patch::Uv(const FaceVertex& vertex) const {
  // Behind the ears everything takes the picture's outer edge, which is plain.
  const vec2 at(vertex.position.z > 0.02f && vertex.tissue == Tissue::Skin
                    ? std::abs(vertex.position.x)
                    : bottomRight.x,
                vertex.position.y);
  // In the skin patch, a face vertex at (0.083, 1.49) lands in the middle, at (0.5, 0.5). The
  // limits keep lookups off the picture's border.
  return glm::clamp((at - topLeft) / (bottomRight - topLeft), 0.005f, 0.995f);
}

vec2 IrisUv(const FaceDesign& design, const FaceVertex& vertex) {
  const vec2 centre = design.irisCentre * vec2(vertex.position.x < 0 ? -1 : 1, 1);
  // The centre switches sides but the offset from it is not mirrored. A vertex one radius out
  // lands at 0.99, just inside the edge.
  return 0.5f + (vertex.anchor - centre) / design.irisRadii * vec2(0.49f, -0.49f);
}

Image PaintSkin(const FaceDesign& design) {
  return PaintFace(256, [&](vec2 at) {
    vec3 color(1);
    Glaze(color, 0xFFCCCE, 0.8f * design.rosiness * Hill(at, {0.088f, 1.455f}, {0.062f, 0.042f}));
    ShadeEye(design, at, color);
    ShadeNose(design, at, color);
    ShadeMouth(design.mouth, at, color);
    return vec4(color, 1);
  });
}

Image PaintLips(const FaceDesign& design) {
  const MouthForm& mouth = design.mouth;
  return PaintImage(128, 128, [&](vec2 uv) {
    const vec2 at = kLipPatch.At(uv);
    const float above = at.y - mouth.LineAt(at.x);
    const float lip = mouth.LipAt(at.x, above > 0);
    const float cover = Ramp(lip + 0.001f, lip - 0.0018f, std::abs(above));
    vec3 color(above > 0 ? 0.9f : 1);
    Glaze(color, 0x70403E, Bump(above, 0.003f));
    return vec4(color, cover * design.lipCover);
  });
}

Image PaintIris() {
  return PaintDisc([](vec2 p) { return IrisTone(p, 0.52f); });
}

Image PaintEyeMakeup(const FaceDesign& design, int variant) {
  return PaintFace(256, [&](vec2 at) {
    const LidPlace place = PlaceAtLids(design.eye, at);
    // What the band hides of an open lid stretches over the whole of a closed one, so it is
    // thinner.
    const float hidden = Ramp(design.liner + 0.002f, 0.6f * design.liner, place.distance) *
                         Bump(place.angle - 1.5f, 2.4f);
    return EyeMakeupAt(design, variant, at, place) * vec4(1, 1, 1, 1 - 0.5f * hidden);
  });
}

Image PaintBlush(int variant) {
  return PaintFace(192, [variant](vec2 at) {
    if (variant == 0) return vec4(1, 1, 1, 0.7f * Hill(at, {0.090f, 1.452f}, {0.040f, 0.030f}));
    if (variant == 1) {
      const float band = Hill(at, {0.072f, 1.457f}, {0.066f, 0.024f}) +
                         0.7f * Hill(at, {0, 1.474f}, {0.05f, 0.017f});
      // The larger cover wins, so freckles outside the blush still show at up to 0.8.
      return vec4(vec3(1 - 0.42f * Freckles(at)), std::max(0.48f * band, 0.8f * Freckles(at)));
    }
    float strokes = 0;
    for (const float x : {0.072f, 0.086f, 0.100f}) {
      // The strokes stand 14 mm apart and are about 4 mm wide, so their sum does not pile up.
      strokes += Ramp(0.0021f, 0.001f, Stroke(at, {x - 0.002f, 1.448f}, {x + 0.004f, 1.461f}));
    }
    const float glow = 0.55f * Hill(at, {0.088f, 1.454f}, {0.048f, 0.025f});
    return vec4(vec3(1 - 0.15f * strokes), std::max(glow, 0.95f * strokes));
  });
}

Image PaintLens(int variant) {
  return PaintDisc([variant](vec2 p) {
    const float radius = glm::length(p);
    if (variant == 0)
      return IrisTone(p, 0.34f) * 1.15f + 0.4f * Bump(radius - 0.52f, 0.13f) * Ramp(0.7f, 0, p.y);
    if (variant == 1) {
      return std::max(
          {IrisTone(p, 0.52f), Sparkle(p, {0, -0.02f}, 0.46f), Sparkle(p, {-0.42f, -0.5f}, 0.24f)});
    }
    // The slit is an ellipse whose edge lies at length 1; it replaces the round pupil, which -1
    // switches off.
    const float slit = glm::length(p / vec2(0.2f, 0.72f));
    return 1.25f * IrisTone(p, -1) * glm::mix(0.08f, 1.0f, Ramp(0.9f, 1.1f, slit));
  });
}

}  // namespace corvane::bake

/*
 * Models six hats and builds a chosen one as a model that sits on the head. Each make function
 * joins turned profiles, blobs and, for the cap's peak, a free grid, whose vertices carry a dye
 * and a place in one shared weave picture. HatStyles pairs these functions with titles; BuildHat
 * calls one, moves the result from the modelling ball into hat_fit's ball, binds it to the head
 * and only then bakes shade into the colours. WeaveUv and PaintWeaves have to agree on how the
 * picture is divided.
 */
#include <array>

#include "bake/face/falloff.h"
#include "bake/face/finishes.h"
#include "bake/face/headwear.h"
#include "bake/face/occlusion.h"
#include "bake/kit/paint.h"

// Hats are modelled upright over a ball of radius 0.2 round the origin, and then set on the head.
namespace corvane::bake {
namespace {

// Slightly more than the ball's 0.2, to keep a crown outside the hair: BuildHat scales by 0.204 /
// 0.2, which takes 0.2025 to about 0.2066, while hair may reach 0.204.
constexpr float kRadius = 0.2025f;

vec4 Dye(uint32_t hex) { return {Linear(Rgb(hex)), 1}; }

/// The part of the picture that a piece shows: one of four stripes, repeated round the hat.
enum class Weave { Felt, Rib, Straw, Panel };

vec2 WeaveUv(Weave weave, float around, float along) {
  // The picture runs forwards and then backwards in each repeat, so the ends of a closed grid meet
  // without a jump. Only the middle 80% of a stripe is used, which keeps its neighbours from
  // bleeding in: Straw at 0.5 gives (2 + 0.1 + 0.4) / 4 = 0.625, within its 0.5 to 0.75.
  return {2 * std::abs(Repeat(around, 1)), (static_cast<float>(weave) + 0.1f + 0.8f * along) / 4};
}

Image PaintWeaves() {
  return PaintImage(256, 256, [](vec2 uv) {
    const float along = Repeat(uv.y * 4 - 0.5f, 1) + 0.5f;
    // Listed in the order of Weave, whose value picks the stripe. Panel has a dark seam where uv.x
    // is 0 or 1, with a fainter line beside it.
    const std::array tones{
        0.98f + 0.008f * Noise({uv * 90.0f, 0}),
        0.80f + 0.20f * Power(std::abs(std::cos(uv.x * kPi * 11)), 0.7f),
        0.94f + 0.05f * std::sin(along * kPi * 18) + 0.012f * Noise({uv * vec2(40, 110), 0}),
        1 - 0.22f * Bump(Repeat(uv.x, 1), 0.022f) -
            0.08f * Bump(std::abs(Repeat(uv.x, 1)) - 0.06f, 0.01f)};
    return vec4(vec3(tones[static_cast<size_t>(uv.y * 4)]), 1);
  });
}

/// Turns a profile of (radius, height), listed from below over the outside to the top.
Surface Turned(const std::vector<vec2>& profile, uint32_t color, Weave weave, int columns = 36) {
  const int rows = static_cast<int>(profile.size());
  return Grid(columns, rows, true, [&](float u, float v) {
    // Rounding turns v back into a row, so each ring takes exactly one profile point.
    const vec2 point = profile[std::lround(v * (rows - 1))];
    return Vertex{
        .position = {point.x * std::sin(2 * kPi * u), point.y, point.x * std::cos(2 * kPi * u)},
        .uv = WeaveUv(weave, 3 * u + 0.5f, v),
        .color = Dye(color)};
  });
}

/// A crown that clears all hair and is `extra` taller. It tucks in below, to close the gap to short
/// hair.
std::vector<vec2> Dome(float extra) {
  constexpr int kRows = 9;
  std::vector<vec2> profile{{0.15f, 0.006f}, {kRadius - 0.008f, -0.006f}};
  for (int i = 0; i < kRows; ++i) {
    // Stops just short of the pole, so the last ring keeps a radius of about 0.0002 and its
    // triangles an area. The extra height sets in only above 0.2 radians, so the rim fits the same
    // cuffs, brims and bands whatever `extra` is.
    const float angle = (kPi / 2 - 0.001f) * i / (kRows - 1);
    profile.emplace_back(kRadius * std::cos(angle),
                         kRadius * std::sin(angle) + extra * Ramp(0.2f, 1.7f, angle));
  }
  return profile;
}

Surface Blob(vec3 centre, vec3 radii, uint32_t color, quat turn = {1, 0, 0, 0}) {
  return Grid(14, 6, true, [&](float u, float v) {
    // The poles lie on the z axis before `turn`, so a small z radius gives a button that faces
    // forwards.
    const float girth = std::sin(kPi * glm::mix(0.001f, 0.999f, v));
    const vec3 unit(girth * std::cos(2 * kPi * u), girth * std::sin(2 * kPi * u),
                    -std::cos(kPi * v));
    return Vertex{.position = centre + turn * (unit * radii),
                  .uv = WeaveUv(Weave::Felt, u, v),
                  .color = Dye(color)};
  });
}

Surface Joined(std::initializer_list<Surface> pieces) {
  Surface surface;
  for (const Surface& piece : pieces) Append(surface, piece);
  return surface;
}

Surface Cuff(uint32_t color) {
  // The first and last points lie inside the crown, which hides the open edges.
  return Turned({{0.186f, -0.012f},
                 {0.203f, -0.018f},
                 {0.213f, -0.006f},
                 {0.211f, 0.040f},
                 {0.203f, 0.050f},
                 {0.19f, 0.05f}},
                color, Weave::Rib);
}

Surface Beanie() {
  // The top ball reaches down to 0.246 - 0.038 = 0.208 and so sinks into a crown about 0.224 high.
  // The small patch is turned by 22 degrees, the angle of its own centre round the head,
  // atan(0.080 / 0.197), to lie flat on the cuff.
  return Joined(
      {Turned(Dome(0.022f), 0xE8A23A, Weave::Rib), Cuff(0xF0B04A),
       Blob({0, 0.246f, 0}, vec3(0.038f), 0xFFF4E2),
       Blob({0.080f, 0.017f, 0.197f}, {0.02f, 0.014f, 0.004f}, 0x4A3830, Turn(22, {0, 1, 0}))});
}

Surface BearBeanie() {
  const quat lean = Turn(-36, {0, 0, 1}) * Turn(14, {1, 0, 0});
  const Surface ear =
      Joined({Blob({0.128f, 0.174f, 0.035f}, {0.050f, 0.050f, 0.026f}, 0xF6E9DA, lean),
              Blob({0.131f, 0.175f, 0.053f}, {0.030f, 0.030f, 0.012f}, 0xF4A6AC, lean)});
  return Joined(
      {Turned(Dome(0.004f), 0xF6E9DA, Weave::Rib, 27), Cuff(0xFFF6EA), ear, Mirrored(ear)});
}

Surface Cap() {
  constexpr std::array<vec2, 7> kSection{{{0, -0.004f},
                                          {0.6f, -0.004f},
                                          {0.97f, -0.004f},
                                          {1, 0},
                                          {0.97f, 0.004f},
                                          {0.6f, 0.004f},
                                          {0, 0.004f}}};
  const Surface peak = Grid(17, kSection.size(), false, [&](float u, float v) {
    const vec2 section = kSection[std::lround(v * (kSection.size() - 1))];
    const float across = 2 * u - 1;
    // At its edge the peak reaches out 0.127 in the middle and still 0.012 at the corners.
    const float reach =
        section.x * (0.012f + 0.115f * Power(1 - Power(std::abs(across), 2.6f), 0.75f));
    const vec3 root(0.192f * std::sin(across * 1.08f), -0.003f, 0.192f * std::cos(across * 1.08f));
    // The slope grows from 0.12 in the middle to 0.54 at the corners, which arches the peak.
    const float droop = reach * (0.12f + 0.42f * across * across);
    return Vertex{.position = root + vec3(0.1f * across * reach, section.y + 0.003f - droop, reach),
                  .uv = WeaveUv(Weave::Felt, u, v),
                  .color = Dye(0xE8563F)};
  });
  const quat facing = Turn(-22, {1, 0, 0});
  return Joined({Turned(Dome(0.008f), 0x2F4A7C, Weave::Panel), peak,
                 Blob({0, 0.211f, 0}, {0.016f, 0.008f, 0.016f}, 0xE8563F),
                 Blob({0, 0.076f, 0.186f}, {0.034f, 0.034f, 0.006f}, 0xFFF6EA, facing),
                 Blob({0, 0.078f, 0.191f}, {0.018f, 0.018f, 0.005f}, 0xE8563F, facing)});
}

Surface Brim(float reach, float droop, uint32_t color, Weave weave) {
  const auto at = [=](float share, float rise) {
    // The full droop is reached at share 1. Shares of 0 and below lie at a radius of 0.198 or
    // less, inside the crown, where the brim's open edges are hidden.
    return vec2(0.198f + reach * share, rise - droop * share * (0.6f + 0.4f * share));
  };
  return Turned({at(-0.1f, -0.005f), at(0.92f, -0.005f), at(1, 0), at(0.93f, 0.005f),
                 at(0.5f, 0.005f), at(0, 0.006f)},
                color, weave);
}

Surface Band(uint32_t color) {
  return Turned({{0.2f, 0.003f}, {0.207f, 0.008f}, {0.203f, 0.042f}, {0.194f, 0.046f}}, color,
                Weave::Felt);
}

Surface BucketHat() {
  // After the first, each crown point must stay outside the ball of 0.2 that hair may fill:
  // (0.172, 0.135), for one, is 0.219 from the origin.
  return Joined({Turned({{0.15f, 0},
                         {kRadius, 0},
                         {0.196f, 0.065f},
                         {0.172f, 0.135f},
                         {0.150f, 0.170f},
                         {0.118f, 0.190f},
                         {0.06f, 0.202f},
                         {0.0002f, 0.204f}},
                        0xD9C9A4, Weave::Felt),
                 Brim(0.056f, 0.048f, 0xD9C9A4, Weave::Straw), Band(0x566B48)});
}

Surface SunHat() {
  constexpr uint32_t kRibbon = 0xE8607A;
  const quat side = Turn(48, {0, 1, 0});
  const auto loop = [&](float hand) {
    return Blob(side * vec3(hand * 0.034f, 0.030f, 0.208f), {0.034f, 0.022f, 0.012f}, kRibbon,
                side * Turn(hand * 16, {0, 0, 1}));
  };
  return Joined({Turned(Dome(0.002f), 0xF0D49A, Weave::Straw, 24),
                 Brim(0.112f, 0.03f, 0xF0D49A, Weave::Straw), Band(kRibbon), loop(1), loop(-1),
                 Blob(side * vec3(0, 0.025f, 0.215f), vec3(0.013f), 0xD04A66)});
}

Surface Beret() {
  Surface beret = Joined({Turned({{0.196f, 0.012f},
                                  {0.210f, 0.024f},
                                  {0.223f, 0.042f},
                                  {0.231f, 0.064f},
                                  {0.231f, 0.088f},
                                  {0.223f, 0.112f},
                                  {0.206f, 0.137f},
                                  {0.174f, 0.165f},
                                  {0.120f, 0.192f},
                                  {0.06f, 0.206f},
                                  {0.0002f, 0.210f}},
                                 0xC23B4A, Weave::Felt, 54),
                          Blob({0, 0.219f, 0}, {0.008f, 0.02f, 0.008f}, 0xC23B4A)});
  for (Vertex& vertex : beret.vertices) {
    // It slouches to the left.
    const float slouch = Ramp(0.012f, 0.11f, vertex.position.y);
    // The lowest ring stays put, as it has to meet the band. Higher up the height changes too: at
    // x = 0.2 by 0.006 - 0.3 * 0.04 = -0.006, so that side sags.
    vertex.position += slouch * vec3(0.016f, 0.006f - 0.3f * Power(vertex.position.x, 2), 0);
  }
  // The slouch has bent the surface, so its old normals no longer fit. The band is joined
  // afterwards and stays level.
  ComputeNormals(beret);
  return Joined({beret, Turned({{0.15f, 0}, {0.197f, -0.008f}, {0.204f, 0}, {0.203f, 0.02f}},
                               0x4A2C30, Weave::Felt)});
}

}  // namespace

std::vector<HatStyle> HatStyles(Gender gender) {
  if (gender == Gender::Female)
    return {{"Beret", Beret}, {"Sun hat", SunHat}, {"Bear beanie", BearBeanie}};
  return {{"Cap", Cap}, {"Beanie", Beanie}, {"Bucket hat", BucketHat}};
}

Model BuildHat(const HatStyle& style, const std::string& name) {
  // The shortest turn from upright to kAxis, which tips the hat back by about 19 degrees.
  const quat lean(vec3(0, 1, 0), hat_fit::kAxis);
  Surface hat = style.make();
  for (Vertex& vertex : hat.vertices) {
    vertex.position = hat_fit::kCentre + lean * vertex.position * (hat_fit::kRadius / 0.2f);
    // The scale is equal in all directions, so a normal needs the turn alone.
    vertex.normal = lean * vertex.normal;
    vertex.skin = Skin::Rigid(kHead);
  }
  // Built from the hat in its final place, because the loop below asks about placed positions and
  // normals.
  const SkyView sky(hat);
  for (Vertex& vertex : hat.vertices) {
    vertex.color *=
        vec4(vec3(glm::mix(0.45f, 1.0f, sky.Openness(vertex.position, vertex.normal))), 1);
  }
  return {.joints = Skeleton(),
          .meshes = {{name, {{std::move(hat), {name, HatFinish(), PaintWeaves()}}}}}};
}

}  // namespace corvane::bake

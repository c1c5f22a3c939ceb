/*
 * Models the gift crowns and bouquets and enters them in the plan as hidden hats. PlanRegalia adds
 * a decoration and a job for each, and the mesh is made later, when the job calls its maker. Crown
 * and Bouquet gather grids into one surface about the origin, Moved puts it in place on the
 * resting figure, and Worn binds it to a single bone.
 */
#include "bake/motion/regalia.h"

#include "bake/kit/assets.h"
#include "bake/kit/paint.h"

namespace corvane::bake {
namespace {

// Ids count up from here in the order of the calls in PlanRegalia, 40000000 to 40000003, so a new
// item goes after the others to leave theirs unchanged.
constexpr int kFirstId = 40'000'000;

vec4 Dye(uint32_t hex, float shade = 1) { return {Linear(Rgb(hex)) * shade, 1}; }

/// The point at `share` of a turn round the y axis.
vec3 Round(float share, float radius, float height) {
  return {radius * std::sin(2 * kPi * share), height, radius * std::cos(2 * kPi * share)};
}

Surface Moved(Surface surface, quat turn, vec3 offset) {
  for (Vertex& vertex : surface.vertices) {
    vertex.position = turn * vertex.position + offset;
    vertex.normal = turn * vertex.normal;
  }
  return surface;
}

Surface Bead(vec3 centre, vec3 radii, uint32_t color) {
  return Grid(8, 6, true, [&](float u, float v) {
    // Runs from pole to pole but stops just short, so that the end rings keep a small radius
    // instead of collapsing to a point.
    const float angle = kPi * glm::mix(0.001f, 0.999f, v);
    return Vertex{.position = centre + radii * Round(u, std::sin(angle), -std::cos(angle)),
                  .color = Dye(color)};
  });
}

Model Worn(Surface surface, int bone, Material material) {
  for (Vertex& vertex : surface.vertices) vertex.skin = Skin::Rigid(bone);
  const std::string name = material.name;
  return {Skeleton(), {{name, {{std::move(surface), std::move(material)}}}}};
}

/// Small and worn askew, with a band deep enough to sink into any hair.
Model Crown(uint32_t metal, uint32_t jewel) {
  constexpr int kPoints = 6;
  const auto radius = [](float height) { return 0.082f + 0.2f * height; };
  Surface crown = Grid(8 * kPoints, 7, true, [&](float u, float v) {
    // The sine is zero at each sixth of a turn, which gives a tip at 0.125; halfway between tips
    // the rim dips to 0.07.
    const float top = 0.125f - 0.055f * std::abs(std::sin(kPi * kPoints * u));
    // The sheet climbs the outside, runs level over the rim while the clamp holds, and returns
    // down the inside to -0.02. Below, 0.012 * v sets the inside in by the thickness of the metal.
    const float height = glm::mix(-0.02f, top, std::min(1.25f * std::sin(kPi * v), 1.0f));
    return Vertex{.position = Round(u, radius(height) - 0.012f * v, height),
                  .color = Dye(metal, v > 0.6f ? 0.55f : 1)};
  });
  Append(crown, Grid(24, 6, true, [&](float u, float v) {
           return Vertex{.position = Round(u, 0.084f + 0.012f * std::sin(kPi * v),
                                           0.022f - 0.012f * std::cos(kPi * v)),
                         .color = Dye(metal)};
         }));
  for (int i = 0; i < kPoints; ++i) {
    const float share = static_cast<float>(i) / kPoints;
    Append(crown, Bead(Round(share, radius(0.125f) - 0.006f, 0.131f), vec3(0.014f), 0xFFF6EA));
    Append(crown,
           Bead(Round(share, radius(0.062f) - 0.004f, 0.062f), {0.013f, 0.018f, 0.013f}, jewel));
  }
  return Worn(Moved(crown, Turn(-13, {0.1f, 0, 1}), {0.034f, 1.715f, 0}), kHead,
              {"gift_crown", {{"gloss", 0.75}, {"specular", 0.6}, {"rim", 0.6}, {"warmth", 0.7}}});
}

/// Cups of petals, one inside the other, that open upwards.
Surface Rose(uint32_t color) {
  Surface rose;
  for (int cup = 0; cup < 3; ++cup) {
    Append(rose, Grid(12, 5, true, [&](float u, float v) {
             const float rise = std::min(v / 0.75f, 1.0f), lip = v > 0.8f ? 1 : 0;
             // Three petals to a cup, with each cup turned by 0.4 of a petal against the last so
             // that their gaps do not line up.
             const float scallop = std::abs(std::sin(kPi * (3 * u + 0.4f * cup)));
             // The innermost cup measures about 0.0156 at its rim, and the lip takes 0.013 of
             // that. A fourth cup would come out below zero and turn inside out. The 0.001 under
             // the root keeps the base ring open.
             const float radius =
                 (0.043f - 0.0135f * cup) * std::sqrt(std::sin(1.9f * rise) + 0.001f) -
                 0.013f * lip;
             const float height = rise * (0.036f + 0.008f * cup + 0.008f * scallop) - 0.012f * lip;
             return Vertex{.position = Round(u, radius, height),
                           .color = Dye(color, lip > 0 ? 0.35f : 0.5f + 0.5f * rise)};
           }));
  }
  return rose;
}

/// Modelled upright round the place where it is held.
Model Bouquet(uint32_t rose, uint32_t otherRose, uint32_t paper) {
  // Nine rows put v on multiples of 0.125, where the keys of both curves lie; another row count
  // could miss the corners of the profile.
  Surface bouquet = Grid(28, 9, true, [&](float u, float v) {
    const float radius = Curve(v, {{0, 0.001f},
                                   {0.125f, 0.03f},
                                   {0.25f, 0.014f},
                                   {0.375f, 0.016f},
                                   {0.75f, 0.1f},
                                   {0.875f, 0.122f},
                                   {1, 0.001f}});
    const float height =
        Curve(v, {{0, -0.08f}, {0.125f, -0.085f}, {0.375f, 0.04f}, {0.875f, 0.205f}, {1, 0.17f}});
    const float pleat = std::sin(14 * kPi * u);
    return Vertex{.position = Round(u, radius * (1 + 0.08f * pleat), height),
                  .color = v > 0.9f ? Dye(0x2F6B45) : Dye(paper, 0.9f + 0.1f * pleat)};
  });
  Append(bouquet, Bead({0, 0.052f, 0}, {0.032f, 0.012f, 0.032f}, rose));
  Append(bouquet, Moved(Rose(rose), quat(1, 0, 0, 0), {0, 0.225f, 0}));
  for (int i = 0; i < 6; ++i) {
    const quat spoke = Turn(60.0f * i, {0, 1, 0});
    Append(bouquet, Moved(Rose(i % 2 == 0 ? rose : otherRose), spoke * Turn(40, {1, 0, 0}),
                          spoke * vec3(0, 0.198f, 0.054f)));
    // Leaves sit half a spoke further round, between the roses; the 30 degrees here match the (i +
    // 0.5) / 6 of their position.
    Append(bouquet, Moved(Bead({0, 0, 0.03f}, {0.02f, 0.004f, 0.04f}, 0x4FA868),
                          spoke * Turn(30, {0, 1, 0}) * Turn(-24, {1, 0, 0}),
                          Round((i + 0.5f) / 6, 0.085f, 0.205f)));
  }
  // A fist at rest closes round the z axis.
  const vec3 grip = RestPosition(Right(kHandSocket));
  // The quarter turn lays the upright stem along z, and the origin, where the bouquet is held,
  // lands on the hand socket.
  return Worn(Moved(bouquet, Turn(90, {1, 0, 0}), grip), Right(kHand),
              {"gift_bouquet",
               {{"gloss", 0.2}, {"specular", 0.05}, {"warmth", 0.5}, {"doubleSided", true}}});
}

}  // namespace

void PlanRegalia(Plan& plan) {
  int id = kFirstId;
  const auto add = [&](Gender gender, const std::string& name, std::function<Model()> make) {
    // Not shown, so the loops that make icons and contact sheets pass it over.
    const Decoration item{.id = id++,
                          .title = "Gift " + name,
                          .gender = gender,
                          .slot = Slot::Hat,
                          .assetName = Prefix(gender) + "_hats_gift_" + name,
                          .shown = false,
                          .gift = true};
    plan.decorations.push_back(item);
    // The job is kept in the plan beyond this call, so it captures its own copies of the item and
    // the maker.
    plan.jobs.push_back(
        {item.assetName, {"motion"}, [=](Files& files) { AddPart(files, item, make()); }});
  };
  add(Gender::Male, "crown", [] { return Crown(0xFFC83D, 0x2F7DF0); });
  add(Gender::Female, "crown", [] { return Crown(0xFFD666, 0xF5407F); });
  add(Gender::Male, "bouquet", [] { return Bouquet(0xE8244A, 0xF5506E, 0xFFF1DC); });
  add(Gender::Female, "bouquet", [] { return Bouquet(0xFF6F9C, 0xFFC2D1, 0xD9CCFF); });
}

}  // namespace corvane::bake

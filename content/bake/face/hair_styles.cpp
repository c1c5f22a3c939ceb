/*
 * Defines the hairstyles as tables of knots and returns the set for a gender. A style is a list of
 * layers, each a sheet drawn through guides with a Cut for splitting it into locks, plus solids
 * such as curls and ties. Small functions return the fringe, sides and back as layers, and
 * operator+ joins them. No mesh is made here: BuildHair later samples the sheets and cuts the
 * locks. Parts such as SweptFringe serve several styles, so a change to one alters each style that
 * uses it.
 */
#include "bake/face/headwear.h"
#include "bake/face/occlusion.h"
#include "bake/face/skull.h"

// A knot is {degrees around, degrees down, lift, fall}. For bearings: the hairline is 50 down, the
// brows are 82 down and reach 45 around, the ears stand at 90 around and 100 down, the nape is 140.
namespace corvane::bake {
namespace {

using Layers = std::vector<HairLayer>;

Layers operator+(Layers layers, const Layers& more) {
  layers.insert(layers.end(), more.begin(), more.end());
  return layers;
}

// Both sides get the whole cut, so a count of 4 locks applies to the left and again to the right.
Layers Pair(const Sheet& left, const Cut& cut) { return {{left, cut}, {Mirrored(left), cut}}; }

// clang-format off

Layers SweptFringe() {
  // Both layers start at the same parting, about -24 around and 47 down, and fall to either side
  // of it, so the two sets of roots have to move together.
  return {{Combed({{{-25, 47, .002f}, {-21, 58, .017f}, {-11, 70, .017f}, {8, 81, .007f}},
                   {{-25, 33, .012f}, {1, 47, .034f}, {26, 65, .028f}, {47, 83, .010f}},
                   {{-34, 12, .027f}, {46, 34, .040f}, {69, 65, .031f}, {73, 101, .012f}}}),
           {.locks = 5, .thickness = .013f, .taper = .45f, .ragged = .03f, .stray = .1f}},
          {Combed({{{-23, 48, .002f}, {-35, 58, .020f}, {-48, 73, .019f}, {-57, 96, .008f}},
                   {{-14, 11, .029f}, {-62, 35, .041f}, {-74, 68, .031f}, {-75, 101, .012f}}}),
           {.locks = 3, .thickness = .013f, .taper = .45f, .ragged = .03f, .stray = .1f}}};
}

Layers StraightFringe() {
  // Guides given to BothSides cover half the head and finish on the midline, here at 0 and in the
  // back layers at 180, where the halves join.
  return {{Combed(BothSides({{{20, 4, .030f}, {52, 36, .036f}, {61, 64, .029f}, {58, 94, .009f}},
                             {{10, 4, .030f}, {25, 35, .037f}, {30, 60, .031f}, {28, 82, .009f}},
                             {{0, 4, .030f}, {0, 35, .037f}, {0, 60, .031f}, {0, 81, .009f}}})),
           {.locks = 7, .thickness = .012f, .taper = .24f, .ragged = .02f, .stray = .12f}}};
}

// The three guides end at `end` - 12, `end` - 3 and `end`, so 98 gives 86, 95 and 98. Keep it
// above 82, or the first guide turns back up from its knot at 70.
Layers CurtainFringe(float end) {
  return Pair(Combed({{{-1, 51, .002f}, {10, 55, .026f}, {26, 70, .024f}, {50, end - 12, .009f}},
                      {{-1, 35, .014f}, {28, 43, .040f}, {51, 65, .034f}, {66, end - 3, .014f}},
                      {{-1, 10, .030f}, {58, 33, .040f}, {75, 64, .031f}, {80, end, .016f}}}),
              {.locks = 4, .thickness = .013f, .taper = .45f, .ragged = .05f, .stray = .15f});
}

/// Hair that covers each temple and ends in a lock in front of the ear.
Layers SideLocks(float fall) {
  return Pair(Combed({{{40, 30, .012f}, {61, 70, .019f}, {65, 100, .013f}, {64, 112, .008f, fall * .45f}, {58, 116, -.006f, fall}},
                      {{96, 30, .018f}, {90, 68, .023f}, {80, 98, .019f}, {74, 112, .014f, fall * .45f}, {63, 116, -.002f, fall}}}),
              {.locks = 2, .thickness = .010f, .taper = .42f, .ragged = .12f, .stray = .1f});
}

/// Loose hair that is tucked behind the ears and hangs by `fall`, in a bell that turns in at the hem.
Sheet LooseBack(float fall) {
  // From 98 down the bearing hardly changes and the fall grows instead, so the hair hangs free
  // rather than following the skull. A fall of .32 ends at about .275 beside the ears and at .32
  // in the middle of the back.
  return Combed(BothSides({
      {{-6, 12, .020f}, {66, 40, .032f}, {84, 68, .030f}, {101, 92, .030f}, {104, 98, .034f, fall * .3f}, {104, 98, .042f, fall * .6f}, {108, 98, .004f, fall * .86f}},
      {{-90, 2, .036f}, {112, 33, .038f}, {122, 64, .030f}, {130, 92, .022f}, {131, 98, .028f, fall * .32f}, {131, 98, .036f, fall * .65f}, {133, 98, -.008f, fall * .95f}},
      {{185, 10, .034f}, {152, 37, .032f}, {154, 66, .024f}, {156, 92, .021f}, {156, 98, .020f, fall * .34f}, {156, 98, .018f, fall * .68f}, {157, 98, -.020f, fall}},
      {{180, 14, .020f}, {180, 39, .031f}, {180, 66, .024f}, {180, 92, .021f}, {180, 98, .019f, fall * .34f}, {180, 98, .014f, fall * .68f}, {180, 98, -.024f, fall}}}));
}

Layers Bob() {
  return {{Combed(BothSides({
      {{0, 10, .026f}, {50, 38, .033f}, {60, 70, .020f}, {66, 96, .008f}, {67, 104, .002f, .06f}, {60, 108, -.036f, .12f}},
      {{30, 6, .030f}, {70, 37, .036f}, {78, 68, .030f}, {80, 94, .036f}, {80, 104, .040f, .06f}, {76, 108, -.024f, .128f}},
      {{60, 2, .032f}, {100, 35, .036f}, {108, 66, .030f}, {110, 93, .036f}, {110, 104, .042f, .06f}, {108, 108, -.014f, .13f}},
      {{150, 4, .032f}, {138, 37, .033f}, {140, 66, .026f}, {141, 93, .026f}, {141, 104, .026f, .055f}, {141, 108, -.034f, .12f}},
      {{180, 6, .032f}, {180, 39, .032f}, {180, 66, .025f}, {180, 93, .024f}, {180, 104, .022f, .055f}, {180, 108, -.040f, .115f}}})),
      {.locks = 19, .thickness = .013f, .taper = .15f, .ragged = .02f, .chains = 4, .swingFrom = .6f}}};
}

/// Hair drawn from the parting and the hairline to a point on the left half of the head.
Layers Gathered(float around, float down) {
  const Knot tie{around, down, .008f};
  // The third knot is halfway to the tie in plain degrees: for a tie at {119, 100}, an `over` of
  // {84, 58, .027} gives {101.5, 79, .0195}. So the back must be written as 180, not -180, whose
  // average would be -30.5, on the face.
  const auto toward = [&](Knot root, Knot over) {
    return Guide{root, over, {(over.around + around) / 2, (over.down + down) / 2, .006f + over.lift / 2}, tie};
  };
  // This guide opens and closes the list, so that the sheet goes right round the tie. The roots at
  // -10, 183 and 184 cross the midline, which makes the mirrored halves overlap.
  const Guide behindEar = toward({104, 106, .001f}, {114, 104, .007f});
  return Pair(Combed({behindEar,
                      toward({68, 86, .002f}, {96, 86, .014f}),
                      toward({30, 48, .006f}, {84, 58, .027f}),
                      toward({-10, 14, .028f}, {110, 34, .033f}),
                      toward({184, 24, .027f}, {180, 56, .024f}),
                      toward({183, 88, .010f}, {178, 96, .016f}),
                      toward({176, 143, .001f}, {165, 130, .008f}),
                      toward({122, 130, .001f}, {128, 122, .007f}),
                      behindEar}),
              {.locks = 13, .thickness = .009f, .taper = .1f, .ragged = 0, .stray = 0});
}

/// Short hair from the crown to just above the ears and down to the nape.
Layers ShortBack(float volume) {
  // `volume` scales the middle knots of the three rear guides. Roots and tips keep their small
  // lifts, so the edges stay close to the head however full the hair is.
  return {{Combed(BothSides({
      {{60, 30, .010f}, {69, 56, .012f}, {74, 82, .007f}, {75, 110, .001f}},
      {{105, 24, .012f}, {98, 50, .026f * volume}, {97, 74, .022f * volume}, {100, 100, .007f}},
      {{150, 26, .012f}, {134, 60, .026f * volume}, {131, 98, .018f * volume}, {134, 138, .004f}},
      {{180, 28, .012f}, {180, 64, .026f * volume}, {180, 104, .018f * volume}, {180, 148, .004f}}})),
      {.locks = 14, .thickness = .009f, .taper = .3f, .ragged = .05f}}};
}

/// A shorter layer that spreads from the whorl and flicks out at its tips.
Layers Crown() {
  return {{Combed(BothSides({
      {{170, 6, .024f}, {74, 20, .034f}, {78, 48, .030f}, {84, 82, .030f}},
      {{175, 10, .026f}, {120, 30, .040f}, {114, 56, .036f}, {116, 92, .038f}},
      {{180, 12, .026f}, {180, 42, .039f}, {180, 72, .033f}, {180, 108, .036f}}})),
      {.locks = 11, .thickness = .013f, .taper = .55f, .ragged = .16f, .stray = .45f}}};
}

/// Thick locks that spring from a parting on the right and fall across the forehead.
Layers TousledFringe() {
  // Near the top of the head a large change of bearing is a short step, which is how a guide can
  // go from -130 to 90 around.
  return {{Combed({{{-32, 52, .002f}, {-27, 57, .026f}, {-17, 68, .027f}, {-1, 78, .016f}},
                   {{-34, 39, .012f}, {-10, 44, .048f}, {15, 58, .043f}, {35, 77, .022f}},
                   {{-46, 24, .026f}, {10, 25, .050f}, {46, 48, .046f}, {64, 79, .031f}},
                   {{-130, 14, .028f}, {90, 12, .046f}, {80, 42, .044f}, {86, 72, .040f}}}),
           {.locks = 6, .thickness = .017f, .taper = .5f, .ragged = .1f, .stray = .25f}},
          {Combed({{{-30, 53, .002f}, {-41, 59, .022f}, {-52, 70, .022f}, {-60, 87, .012f}},
                   {{-30, 31, .022f}, {-58, 43, .040f}, {-71, 61, .036f}, {-79, 83, .029f}},
                   {{-170, 4, .032f}, {-98, 28, .042f}, {-96, 50, .040f}, {-98, 76, .038f}}}),
           {.locks = 4, .thickness = .015f, .taper = .5f, .ragged = .1f, .stray = .25f}}};
}

/// Brushed up from the forehead and back over the top; `height` is 1 for a full wave.
Layers Quiff(float height) {
  // `height` scales the rise of the two middle guides; the outer two, at the temples, keep theirs.
  return {{Combed({{{-54, 70, -.002f}, {-55, 60, .016f}, {-72, 50, .028f}, {-118, 54, .024f}, {-146, 76, .016f}},
                   {{-24, 58, .001f}, {-16, 53, .040f * height}, {-4, 30, .046f * height}, {-160, 14, .038f}, {-172, 56, .022f}},
                   {{12, 57, .001f}, {24, 56, .044f * height}, {44, 36, .050f * height}, {112, 28, .038f}, {160, 60, .022f}},
                   {{52, 69, -.002f}, {59, 64, .022f}, {80, 55, .032f}, {116, 60, .026f}, {142, 80, .016f}}}),
           {.locks = 8, .thickness = .012f, .taper = .35f, .ragged = .12f}}};
}

/// Short hair combed forward from the whorl into a choppy fringe.
Layers CropTop() {
  return {{Combed({{{-120, 34, .008f}, {-70, 44, .017f}, {-54, 58, .016f}, {-48, 73, .006f}},
                   {{-170, 24, .010f}, {-46, 18, .024f}, {-22, 46, .024f}, {-12, 66, .012f}},
                   {{170, 24, .010f}, {40, 17, .024f}, {18, 46, .025f}, {22, 67, .013f}},
                   {{120, 34, .008f}, {68, 44, .017f}, {56, 58, .016f}, {54, 74, .006f}}}),
           {.locks = 9, .thickness = .011f, .taper = .3f, .ragged = .1f, .stray = .4f}},
          {Combed({{{-150, 42, .008f}, {-108, 42, .020f}, {-66, 56, .020f}},
                   {{-170, 32, .010f}, {-88, 19, .023f}, {-26, 44, .026f}},
                   {{170, 32, .010f}, {84, 18, .023f}, {32, 44, .026f}},
                   {{150, 42, .008f}, {106, 42, .020f}, {70, 57, .021f}}}),
           {.locks = 7, .thickness = .008f, .taper = .45f, .ragged = .15f, .stray = .3f}}};
}

// clang-format on

/// The path of a bundle that is a ball, from the latitude `from` (radians) to its pole along
/// `axis`.
std::vector<vec4> BallPath(vec3 centre, vec3 axis, float radius, float from) {
  // Each point is a centre with its radius in w, and `axis` must have unit length. The path stops
  // at 1.56, just short of the pole, so the radius shrinks to about a hundredth of the ball's and
  // not to zero. From -1.1 the latitudes are -1.1, -.435, .23, .895 and 1.56.
  std::vector<vec4> path;
  for (int i = 0; i < 5; ++i) {
    const float latitude = glm::mix(from, 1.56f, i / 4.0f);
    path.emplace_back(centre + axis * (.9f * radius * std::sin(latitude)),
                      radius * std::cos(latitude));
  }
  return path;
}

std::vector<HairSolid> Curls() {
  constexpr int kPlaces = 122;
  std::vector<HairSolid> curls;
  for (int i = 0; i < kPlaces; ++i) {
    const vec3 direction = EvenDirection(i, kPlaces);
    // Here x counts as up and z as toward the face, unlike model space, where y is up: {0, 0, 1}
    // becomes 0 around and 90 down.
    Knot knot{glm::degrees(std::atan2(direction.y, direction.z)),
              glm::degrees(std::acos(direction.x)), 0};
    if (knot.down > Curve(std::abs(knot.around), {{0, 63}, {50, 68}, {90, 84}, {180, 116}}))
      continue;
    // Hash takes the place's number rather than the count of curls kept, so moving the hairline
    // does not resize the curls that stay.
    const float radius = glm::mix(.039f, .034f, Ramp(35, 95, knot.down)) + .006f * Hash(i, 1);
    knot.lift = glm::mix(.014f, -.008f, Ramp(20, 85, knot.down));
    const vec3 centre = Place(knot);
    const vec3 out = glm::normalize(centre - Skull::kCentre);
    // The ball starts at latitude -.35, a little below its equator, so that its open end faces the
    // skull.
    curls.push_back({Bundled(BallPath(centre, out, radius, -.35f), .14f), .8f + .2f * Hash(i, 2)});
  }
  return curls;
}

/// A band round the start of a bundle.
HairSolid Tie(const std::vector<vec4>& path) {
  const vec3 forward = glm::normalize(vec3(path[1] - path[0]));
  const vec3 middle = vec3(path[0]) + forward * 0.016f;
  // For a path that starts with radius .016 this is .029, and the four rings get .021, .033, .033
  // and .021: a raised band with edges drawn in.
  const float radius = path[0].w + 0.013f;
  const auto ring = [&](float along, float grow) {
    return vec4(middle + forward * along, radius + grow);
  };
  return {
      Bundled({ring(-.009f, -.008f), ring(-.006f, .004f), ring(.006f, .004f), ring(.009f, -.008f)},
              0),
      .1f};
}

// Tie needs a path, so the path is mirrored here, while Pair mirrors a finished sheet. The radius
// in w stays the same.
std::vector<vec4> OtherSide(std::vector<vec4> path) {
  for (vec4& point : path) point.x = -point.x;
  return path;
}

HairStyle Ponytail(std::string title, Layers front, float length) {
  // `length` moves the lower three points and leaves the two that the tie is built on: .32 puts
  // the tip at 1.14, .2 at 1.26. The first point has to agree with where Gathered(179, 114) draws
  // the hair, as nothing links them.
  const std::vector<vec4> path{{0, 1.478f, -.155f, .016f},
                               {0, 1.458f, -.212f, .028f},
                               {0, 1.46f - .28f * length, -.250f, .046f},
                               {.025f, 1.46f - .64f * length, -.226f, .040f},
                               {.07f, 1.46f - length, -.210f, .006f}};
  // With belowHats, Grow leaves the sheet itself unpressed; its final pass over the vertices still
  // applies.
  const Cut cut{.locks = 7, .ragged = .14f, .chains = 1, .swingFrom = .25f, .belowHats = true};
  return {std::move(title),
          front + Gathered(179, 114) + Layers{{Bundled(path, .2f), cut}},
          {Tie(path)}};
}

HairStyle TwinTails() {
  const std::vector<vec4> path{{.148f, 1.520f, -.082f, .012f},
                               {.202f, 1.506f, -.100f, .024f},
                               {.238f, 1.430f, -.104f, .044f},
                               {.220f, 1.330f, -.108f, .038f},
                               {.240f, 1.230f, -.120f, .005f}};
  const Cut cut{.locks = 5, .ragged = .14f, .chains = 1, .swingFrom = .25f, .belowHats = true};
  return {"Twin tails",
          StraightFringe() + SideLocks(.05f) + Gathered(119, 100) + Pair(Bundled(path, .3f), cut),
          {Tie(path), Tie(OtherSide(path))}};
}

HairStyle TwinBuns() {
  const vec3 centre{.164f, 1.446f, -.100f};
  // The axis points outward, down and back, and is normalized because BallPath scales by it. The
  // centre has to agree with the tie of Gathered(124, 118).
  const Sheet bun =
      Bundled(BallPath(centre, glm::normalize(vec3(.8f, -.35f, -.45f)), .052f, -1.1f), .4f);
  const Cut cut{.locks = 5, .taper = .1f, .ragged = 0, .stray = 0, .belowHats = true};
  return {"Twin buns", CurtainFringe(98) + Gathered(124, 118) + Pair(bun, cut)};
}

Layers Loose(Sheet sheet, int locks) {
  return {{std::move(sheet),
           {.locks = locks, .thickness = .016f, .taper = .17f, .ragged = .05f, .chains = 4}}};
}

}  // namespace

std::vector<HairStyle> HairStyles(Gender gender) {
  if (gender == Gender::Female) {
    return {{"Long and swept", SweptFringe() + SideLocks(.07f) + Loose(LooseBack(.32f), 14)},
            {"Bob", StraightFringe() + Bob()},
            Ponytail("Ponytail", SweptFringe() + SideLocks(.04f), .32f),
            TwinTails(),
            {"Waves", CurtainFringe(104) + Loose(Waved(LooseBack(.39f), 2.9f, .016f), 11)},
            TwinBuns()};
  }
  // The empty braces mean no solids and are there to reach the padding, the cap's lift at the top
  // of the head. The crop needs a low one, .016, since its locks lift no more than .026. Curls has
  // no layers of its own, but Grow still adds the undercoat.
  return {{"Tousled", TousledFringe() + Crown() + ShortBack(1), {}, .032f},
          {"Quiff", Quiff(1) + ShortBack(.7f), {}, .036f},
          {"Curtains", CurtainFringe(94) + Crown() + ShortBack(1)},
          {"Crop", CropTop() + ShortBack(.62f), {}, .016f},
          {"Curls", {}, Curls()},
          Ponytail("Tied back", Quiff(.65f), .2f)};
}

}  // namespace corvane::bake

#include "bake/face/headwear.h"

// A knot is {degrees around, degrees down, lift, fall}. For bearings: the hairline is 50 down, the
// brows are 82 down and reach 45 around, the ears stand at 90 around and 100 down, the nape is 140.
namespace corvane::bake {
namespace {

using Layers = std::vector<HairLayer>;

Layers operator+(Layers layers, const Layers& more) {
  layers.insert(layers.end(), more.begin(), more.end());
  return layers;
}

Layers Pair(const Sheet& left, const Cut& cut) { return {{left, cut}, {Mirrored(left), cut}}; }

// clang-format off

Layers SweptFringe() {
  return {{Combed({{{-24, 44, .002f}, {-19, 54, .014f}, {-8, 66, .014f}, {10, 76, .006f}},
                   {{-22, 33, .006f}, {4, 44, .026f}, {28, 61, .024f}, {46, 80, .009f}},
                   {{-20, 16, .008f}, {42, 36, .029f}, {64, 65, .027f}, {71, 99, .011f}}}),
           {.locks = 5, .rows = 12, .taper = .5f, .ragged = .04f, .stray = .1f}},
          {Combed({{{-22, 45, .002f}, {-36, 55, .017f}, {-50, 70, .016f}, {-60, 92, .007f}},
                   {{-22, 18, .008f}, {-60, 40, .028f}, {-74, 68, .026f}, {-76, 99, .011f}}}),
           {.locks = 3, .taper = .5f, .ragged = .04f, .stray = .1f}}};
}

Layers StraightFringe() {
  return {{Combed(BothSides({{{20, 14, .008f}, {52, 38, .026f}, {60, 62, .025f}, {59, 88, .009f}},
                             {{10, 16, .008f}, {25, 37, .027f}, {30, 58, .026f}, {29, 79, .008f}},
                             {{0, 16, .008f}, {0, 37, .027f}, {0, 58, .026f}, {0, 78, .008f}}})),
           {.locks = 9, .rows = 10, .taper = .27f, .ragged = .03f, .stray = .12f}}};
}

Layers CurtainFringe(float end) {
  return Pair(Combed({{{-1, 47, .002f}, {11, 52, .021f}, {30, 66, .020f}, {52, end - 16, .008f}},
                      {{-1, 34, .006f}, {30, 42, .029f}, {53, 63, .027f}, {66, end - 4, .010f}},
                      {{-1, 16, .008f}, {58, 35, .028f}, {74, 64, .026f}, {78, end, .011f}}}),
              {.locks = 4, .rows = 11, .taper = .5f, .ragged = .05f, .stray = .15f});
}

/// A slim lock in front of each ear.
Layers SideLocks(float fall) {
  return Pair(Combed({{{52, 56, .008f}, {62, 80, .014f}, {66, 102, .010f}, {65, 112, .004f, fall * .45f}, {60, 116, -.008f, fall}},
                      {{70, 52, .012f}, {76, 80, .018f}, {76, 102, .014f}, {73, 112, .008f, fall * .45f}, {66, 116, -.004f, fall}}}),
              {.thickness = .009f, .taper = .55f, .ragged = 0, .stray = 0});
}

/// Loose hair that is tucked behind the ears and hangs by `fall`.
Sheet LooseBack(float fall) {
  return Combed(BothSides({
      {{0, 22, .006f}, {62, 42, .022f}, {86, 72, .022f}, {105, 96, .022f}, {107, 98, .026f, fall * .3f}, {108, 98, .030f, fall * .6f}, {112, 98, .006f, fall * .85f}},
      {{90, 3, .008f}, {112, 34, .027f}, {122, 66, .028f}, {130, 94, .028f}, {132, 98, .026f, fall * .32f}, {133, 98, .022f, fall * .65f}, {136, 98, -.006f, fall * .95f}},
      {{170, 12, .008f}, {152, 38, .027f}, {154, 68, .028f}, {156, 94, .027f}, {157, 98, .020f, fall * .34f}, {157, 98, .008f, fall * .68f}, {158, 98, -.018f, fall}},
      {{180, 16, .008f}, {180, 40, .027f}, {180, 68, .028f}, {180, 94, .027f}, {180, 98, .018f, fall * .34f}, {180, 98, .004f, fall * .68f}, {180, 98, -.022f, fall}}}));
}

Layers Bob() {
  return {{Combed(BothSides({
      {{0, 16, .006f}, {54, 40, .025f}, {66, 70, .026f}, {70, 96, .030f}, {70, 104, .030f, .06f}, {64, 108, -.018f, .125f}},
      {{60, 5, .008f}, {92, 36, .027f}, {100, 68, .030f}, {102, 95, .040f}, {102, 104, .042f, .06f}, {100, 108, -.012f, .125f}},
      {{150, 8, .008f}, {138, 38, .027f}, {140, 68, .030f}, {141, 95, .034f}, {141, 104, .030f, .055f}, {141, 108, -.026f, .115f}},
      {{180, 14, .008f}, {180, 40, .027f}, {180, 68, .030f}, {180, 95, .034f}, {180, 104, .028f, .055f}, {180, 108, -.030f, .11f}}})),
      {.locks = 20, .rows = 14, .taper = .22f, .ragged = .03f, .chains = 5, .swingFrom = .6f}}};
}

/// Hair drawn from the parting and the hairline to a point on the left half of the head.
Layers Gathered(float around, float down) {
  const Knot tie{around, down, .008f};
  const auto toward = [&](Knot root, Knot over) {
    return Guide{root, over, {(over.around + around) / 2, (over.down + down) / 2, .017f}, tie};
  };
  return Pair(Combed({toward({66, 84, .002f}, {96, 86, .012f}),
                      toward({30, 46, .003f}, {84, 58, .020f}),
                      toward({0, 14, .005f}, {110, 38, .023f}),
                      toward({180, 30, .005f}, {165, 58, .021f}),
                      toward({180, 88, .004f}, {172, 96, .014f}),
                      toward({176, 139, .001f}, {165, 128, .008f}),
                      toward({116, 122, .001f}, {122, 116, .007f})}),
              {.locks = 11, .rows = 8, .thickness = .009f, .taper = .12f, .ragged = 0, .stray = 0});
}

/// Short hair from the crown to just above the ears and down to the nape.
Layers ShortBack(float volume) {
  return {{Combed(BothSides({
      {{60, 30, .004f}, {70, 54, .018f * volume}, {75, 78, .014f * volume}, {76, 104, .002f}},
      {{105, 24, .006f}, {98, 50, .020f * volume}, {97, 74, .018f * volume}, {100, 99, .006f}},
      {{150, 26, .006f}, {134, 60, .022f * volume}, {131, 96, .018f * volume}, {134, 134, .005f}},
      {{180, 28, .006f}, {180, 64, .022f * volume}, {180, 102, .018f * volume}, {180, 142, .005f}}})),
      {.locks = 17, .rows = 9, .thickness = .009f, .taper = .35f, .ragged = .06f}}};
}

/// A shorter layer that spreads from the whorl.
Layers Crown() {
  return {{Combed(BothSides({
      {{170, 16, .008f}, {50, 16, .026f}, {66, 44, .030f}, {76, 76, .027f}},
      {{175, 18, .008f}, {120, 30, .027f}, {114, 55, .031f}, {116, 86, .028f}},
      {{180, 20, .008f}, {180, 42, .027f}, {180, 68, .031f}, {180, 98, .028f}}})),
      {.locks = 11, .rows = 9, .taper = .55f, .ragged = .16f, .stray = .4f}}};
}

Layers TousledFringe() {
  return {{Combed({{{-150, 14, .008f}, {-66, 30, .026f}, {-62, 56, .026f}, {-62, 84, .010f}},
                   {{-170, 14, .010f}, {-34, 22, .030f}, {-30, 48, .033f}, {-20, 73, .012f}},
                   {{178, 14, .010f}, {-4, 20, .030f}, {4, 48, .034f}, {20, 77, .012f}},
                   {{160, 14, .008f}, {40, 26, .029f}, {50, 54, .029f}, {64, 84, .011f}}}),
           {.locks = 8, .rows = 12, .thickness = .014f, .taper = .45f, .ragged = .1f, .stray = .3f}}};
}

/// Brushed up from the forehead and back over the top.
Layers Quiff() {
  return {{Combed({{{-52, 66, -.002f}, {-54, 58, .018f}, {-76, 48, .022f}, {-118, 54, .020f}, {-146, 76, .014f}},
                   {{-22, 53, -.002f}, {-16, 48, .032f}, {-14, 26, .036f}, {-150, 20, .026f}, {-170, 58, .018f}},
                   {{14, 52, -.002f}, {22, 49, .032f}, {38, 30, .036f}, {124, 26, .026f}, {164, 60, .018f}},
                   {{52, 66, -.002f}, {57, 60, .020f}, {80, 52, .024f}, {118, 58, .021f}, {144, 78, .014f}}}),
           {.locks = 9, .rows = 16, .thickness = .014f, .taper = .35f, .ragged = .12f}}};
}

// clang-format on

/// Rings of short tufts that point away from the whorl; `curl` bends their tips sideways and down.
Layers Tufts(float lastRing, float curl) {
  Layers layers;
  for (float ring = 8; ring <= lastRing; ring += 17) {
    const int count = static_cast<int>(3 + 13 * std::sin(glm::radians(ring + 6)));
    for (int i = 0; i < count; ++i) {
      const float around = 360 * (i + 0.5f * Hash(i, ring)) / count - 180;
      const float reach = glm::mix(44.0f, 110.0f, Ramp(40, 140, std::abs(around)));
      if (ring > reach) continue;
      const float half = 150.0f / count;
      const float turn = (Hash(i, ring, 1) - 0.3f) * half * (0.8f + 1.6f * curl);
      const auto edge = [&](float side) {
        return Guide{{around + side, ring - 7, .002f},
                     {around + side, ring + 7, .016f + .011f * curl},
                     {around + side + turn / 3, ring + 20, .026f},
                     {around + side + turn, ring + 29, .041f - .033f * curl}};
      };
      layers.push_back(
          {Combed({edge(-half), edge(half)}),
           {.rows = 7, .thickness = .012f + .006f * curl, .taper = .75f - .35f * curl}});
    }
  }
  return layers;
}

/// A band round the start of a bundle.
Sheet Tie(const std::vector<vec4>& path) {
  const vec3 forward = glm::normalize(vec3(path[1] - path[0]));
  const vec3 middle = vec3(path[0]) + forward * 0.016f;
  const float radius = path[0].w + 0.013f;
  const auto ring = [&](float along, float grow) {
    return vec4(middle + forward * along, radius + grow);
  };
  return Bundled(
      {ring(-.009f, -.008f), ring(-.006f, .003f), ring(.006f, .003f), ring(.009f, -.008f)}, 0);
}

std::vector<vec4> OtherSide(std::vector<vec4> path) {
  for (vec4& point : path) point.x = -point.x;
  return path;
}

HairStyle Ponytail(std::string title, Layers front, float length) {
  const std::vector<vec4> path{{0, 1.505f, -.170f, .014f},
                               {0, 1.490f, -.228f, .028f},
                               {0, 1.49f - .28f * length, -.262f, .044f},
                               {.012f, 1.49f - .64f * length, -.236f, .036f},
                               {.03f, 1.49f - length, -.226f, .006f}};
  const Cut cut{.locks = 7, .rows = 13, .ragged = .14f, .chains = 1, .swingFrom = .25f};
  return {std::move(title),
          front + Gathered(179, 105) + Layers{{Bundled(path, .2f), cut}},
          {Tie(path)}};
}

HairStyle TwinTails() {
  const std::vector<vec4> path{{.148f, 1.535f, -.082f, .012f},
                               {.198f, 1.522f, -.104f, .022f},
                               {.232f, 1.440f, -.110f, .038f},
                               {.216f, 1.340f, -.110f, .032f},
                               {.232f, 1.240f, -.120f, .005f}};
  const Cut cut{.locks = 5, .rows = 12, .ragged = .14f, .chains = 1, .swingFrom = .25f};
  return {"Twin tails",
          StraightFringe() + SideLocks(.05f) + Gathered(119, 95) + Pair(Bundled(path, .3f), cut),
          {Tie(path), Tie(OtherSide(path))}};
}

HairStyle TwinBuns() {
  const Sheet bun = Bundled({{.112f, 1.475f, -.076f, .022f},
                             {.134f, 1.458f, -.088f, .046f},
                             {.164f, 1.438f, -.104f, .045f},
                             {.184f, 1.424f, -.114f, .022f},
                             {.184f, 1.424f, -.116f, .000f}},
                            .45f);
  const Cut cut{.locks = 6, .rows = 10, .taper = .1f, .ragged = 0, .stray = 0};
  return {"Twin buns", CurtainFringe(98) + Gathered(124, 118) + Pair(bun, cut)};
}

HairLayer Loose(Sheet sheet, int locks, int rows) {
  return {std::move(sheet),
          {.locks = locks, .rows = rows, .thickness = .013f, .taper = .25f, .chains = 5}};
}

}  // namespace

std::vector<HairStyle> HairStyles(Gender gender) {
  if (gender == Gender::Female) {
    return {{"Long and swept",
             SweptFringe() + SideLocks(.07f) + Layers{Loose(LooseBack(.31f), 17, 16)}},
            {"Bob", StraightFringe() + Bob()},
            Ponytail("Ponytail", SweptFringe(), .32f),
            TwinTails(),
            {"Waves", CurtainFringe(104) + Layers{Loose(Waved(LooseBack(.38f), 4, .014f), 14, 24)}},
            TwinBuns()};
  }
  return {{"Tousled", TousledFringe() + Crown() + ShortBack(1)},
          {"Quiff", Quiff() + ShortBack(.55f)},
          {"Curtains", CurtainFringe(94) + Crown() + ShortBack(1)},
          {"Spikes", Tufts(76, 0) + ShortBack(.4f)},
          {"Curls", Tufts(93, 1) + ShortBack(.5f)},
          Ponytail("Tied back", Quiff(), .2f)};
}

}  // namespace corvane::bake

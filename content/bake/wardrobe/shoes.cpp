// Only the left shoe is described; its middle is at x = 0.1.

#include "bake/wardrobe/styles.h"
#include "bake/wardrobe/tailoring.h"

namespace corvane::bake {
namespace {

constexpr Hex kWhite = 0xF7F4EF;
constexpr Hex kBrass = 0xE0B45E;
constexpr float kMiddle = 0.1f;

/// The outline of the sole, seen from above.
float Footprint(vec3 p) {
  // Height is dropped, so this is an upright column without top or bottom; callers must bound it
  // themselves.
  const vec3 flat(p.x - kMiddle, 0, p.z);
  return Blend(Taper(flat, {0, 0, -0.024f}, {0.002f, 0, 0.072f}, 0.038f, 0.049f),
               Sphere(flat, {-0.002f, 0, 0.102f}, 0.047f), 0.015f);
}

/// The height over the sole's underside, which curls up at the toe.
float Rise(vec3 p) { return p.y - 0.009f * Ramp(0.07f, 0.16f, p.z); }

struct Last {
  /// How far it stands off the foot beyond the least.
  float bulk = 0;
  /// The height of the opening at the heel.
  float height = 0.1f;
  /// Where the opening ends over the instep; 0 for a closed shoe.
  float throat = 0;
};

Cloth CutUpper(const Garment& g, const Last& last) {
  Cloth cloth;
  // The field keeps a reference to the garment's body, so the garment must outlive it.
  cloth.shell = [=, &body = g.body](vec3 p) {
    // The foot's ceiling falls from 125 mm near the ankle to 62 mm at the toe. Scaling by 0.85
    // makes up for the slope, along which a plain height difference overstates the distance.
    const float roof =
        (p.y - Curve(p.z, {{-0.02f, 0.125f}, {0.02f, 0.104f}, {0.07f, 0.075f}, {0.15f, 0.062f}})) *
        0.85f;
    // Above 40 mm the sides lean in by 0.16 of the height: 8 mm at a height of 90 mm.
    const float vamp =
        Overlap(Footprint(p) + 0.16f * std::max(p.y - 0.04f, 0.0f), roof, 0.06f) - last.bulk;
    // The bulk fades out of the leg between 0.1 and 0.14, so a boot's shaft stands just 6 mm off.
    return Blend(vamp, body.Leg(p) - 0.006f - last.bulk * Ramp(0.14f, 0.1f, p.y), 0.02f);
  };
  cloth.top = [=](vec3 p) {
    // Negating the rectangle makes its inside the part cut away. It reaches forward to the throat,
    // and its lower edge is 12 mm under `height`; the ramp lifts that edge again by about 14 mm
    // behind the heel.
    const float opening = -RoundRect({p.z, p.y}, {-0.1f, 0.2f + last.height - 0.012f},
                                     {0.1f + last.throat, 0.2f}, 0.018f);
    return last.throat > 0 ? std::max(opening - 0.014f * Ramp(-0.01f, -0.06f, p.z), p.y - 0.12f)
                           : p.y - last.height - 0.25f * std::max(p.z, 0.0f);
  };
  // Measured from the curled underside, this edge stays below the top of the soles added here,
  // which hide it.
  cloth.hem = [](vec3 p) { return 0.014f - Rise(p); };
  return cloth;
}

void AddUpper(Garment& g, const Cloth& upper, Paint paint, std::optional<Hex> stitch = {}) {
  AddCloth(g, upper, std::move(paint), stitch);
  // AddCloth appends a single piece, so the last one is the upper.
  g.pieces.back().cell = 0.0025f;
}

/// `heel` cuts an arch under the middle.
void AddSole(Garment& g, float height, float welt, bool heel, Paint paint) {
  const Field sole = [=](vec3 p) {
    // Negative from the underside up to `height`, following the curl of the toe.
    const float slab =
        Overlap(Footprint(p) - welt, std::abs(Rise(p) - height / 2) - height / 2, 0.012f);
    return heel
               ? Carve(slab,
                       Polygon({p.z, p.y},
                               {{-0.004f, -0.02f}, {-0.004f, 0.009f}, {0.05f, 0}, {0.05f, -0.02f}}),
                       0.003f)
               : slab;
  };
  AddSolid(g, sole, std::move(paint), 0.0025f);
}

void AddLaces(Garment& g, const Cloth& upper, int count, float step, Hex color) {
  std::vector<std::array<vec3, 2>> laces;
  for (int i = 0; i < count; ++i) {
    // Each step up moves the aim back and tips it forward: the first lace is sought from above,
    // the sixth from straight ahead. A seventh would be sought from slightly below.
    const vec3 inside(kMiddle, 0.035f + step * i, std::max(0.058f - 0.02f * i, 0.0f));
    const vec3 out = glm::normalize(vec3(0, 1 - 0.2f * i, 0.5f + 0.12f * i));
    const auto land = [&](float x) {
      // Starts 100 mm out and casts back onto the upper, then lifts the cord 2.5 mm so that it
      // shows.
      return Cast(upper.shell, inside + out * 0.1f + vec3(x, 0, 0), -out) + out * 0.0025f;
    };
    laces.push_back({land(0), land(0.016f)});
  }
  const Field cords = [=](vec3 p) {
    // Half of each lace is stored; folding x about the shoe's middle supplies the other half.
    p.x = kMiddle + std::abs(p.x - kMiddle);
    float d = 1;
    for (const auto& [middle, eyelet] : laces)
      d = std::min(d, Taper(p, middle, eyelet, 0.0034f, 0.0034f));
    return d;
  };
  AddSolid(g, cords, Plain(color), 0.0015f);
}

void AddSock(Garment& g, float height, Paint paint) {
  const Field sock = [&body = g.body](vec3 p) { return body.Body(p) - 0.0045f; };
  // Nothing is kept below 0.05, where the shoe covers the sock.
  const Field reach = [=](vec3 p) { return std::max(p.y - height, 0.05f - p.y); };
  g.Add({sock, reach, std::move(paint), 0.004f});
}

// Serves both as an area to print and, at its zero, as a line to seam.
float Tongue(vec3 p) {
  return std::max(RoundRect({p.x, p.z}, {kMiddle, 0.04f}, {0.021f, 0.05f}, 0.014f), 0.05f - p.y);
}

void Sneakers(Garment& g, Hex canvas, Hex accent, Hex sole) {
  const Cloth upper = CutUpper(g, {.bulk = 0.005f, .height = 0.102f});
  const Field heelTab = [](vec3 p) { return p.z + 0.012f + 0.45f * (p.y - 0.03f); };
  // The line curves back at the sides: z is 0.108 in the middle and about 0.101 at 30 mm from it.
  const Field toeCap = [](vec3 p) { return 0.108f - p.z - 8 * (p.x - kMiddle) * (p.x - kMiddle); };
  const Field mudguard = [](vec3 p) { return Rise(p) - 0.043f; };
  const Field trim = [=](vec3 p) {
    // The minimum joins the areas into one print; the last is a 6 mm strip along the opening.
    return std::min({heelTab(p), mudguard(p), Tongue(p), -upper.top(p) - 0.006f});
  };
  AddUpper(g, upper, Seamed(Seamed(Printed(Plain(canvas), accent, trim), toeCap), Tongue));

  AddLaces(g, upper, 4, 0.008f, kWhite);
  const Field foxing = [](vec3 p) { return Rise(p) - 0.021f; };
  const Field tread = [](vec3 p) { return Rise(p) - 0.008f; };
  AddSole(g, 0.032f, 0.009f, false, Printed(Seamed(Plain(kWhite), foxing), sole, tread));
  g.gloss = 0.15f;
}

void PinkSneakers(Garment& g) {
  Sneakers(g, kWhite, 0xF08CA0, 0xF08CA0);
  // The nested distances give two stripes, centred on 0.187 and 0.199, each 5.6 mm wide.
  const Field stripes = [](vec3 p) { return std::abs(std::abs(p.y - 0.193f) - 0.006f) - 0.0028f; };
  AddSock(g, 0.215f, Ribbed(Printed(Plain(kWhite), 0x3D4678, stripes), LegGrain));
}

void CourtSneakers(Garment& g) {
  Sneakers(g, 0xEFEBE2, 0x1F6F6B, 0xC9975A);
  AddSock(g, 0.15f, Ribbed(Plain(kWhite), LegGrain));
}

void Boots(Garment& g, Hex leather, Hex lace, Hex sole, float height) {
  const Cloth upper = CutUpper(g, {.bulk = 0.004f, .height = height});
  // Each line is taken as an absolute distance, so the minimum is zero on both lines and nowhere
  // else.
  const Field seams = [](vec3 p) {
    return std::min(std::abs(p.z - 0.095f), std::abs(p.z + 0.5f * p.y - 0.008f));
  };
  AddUpper(g, upper, Seamed(Seamed(Plain(leather), Tongue), seams), lace);
  AddLaces(g, upper, 6, 0.02f, lace);
  const Field tread = [](vec3 p) {
    // Below 13 mm this gives upright grooves 14 mm apart; above, the distance to a level groove
    // that closes them off.
    return Rise(p) < 0.013f ? Repeat(p.z, 0.014f) : Rise(p) - 0.013f;
  };
  const Field welt = [](vec3 p) { return std::abs(Rise(p) - 0.025f) - 0.0008f; };
  AddSole(g, 0.03f, 0.009f, true, Printed(Seamed(Plain(sole), tread), lace, welt));
}

void LaceUpBoots(Garment& g) {
  Boots(g, 0x34303A, 0xC9C2CC, 0x24222A, 0.23f);
  g.gloss = 0.6f;
}

void WorkBoots(Garment& g) { Boots(g, 0xA86A38, 0xF0D9A8, 0x4A3528, 0.19f); }

void StrapShoes(Garment& g) {
  constexpr Hex kPatent = 0xB52A3F;
  const Cloth upper = CutUpper(g, {.bulk = 0.002f, .height = 0.068f, .throat = 0.082f});
  AddUpper(g, upper, Plain(kPatent));
  // The strap is added directly and not with AddPatch, whose cut would remove it over the open
  // throat it has to bridge.
  const Field over = [=](vec3 p) { return upper.shell(p) - 0.002f; };
  const Field strap = [](vec3 p) {
    return std::max(std::abs(p.z - 0.5f * p.y + 0.006f) - 0.007f, std::abs(p.y - 0.088f) - 0.04f);
  };
  g.Add({over, strap, Plain(kPatent), 0.008f, {}, 0.002f});
  // The centre lies on the strap's middle line: 0.023 - 0.5 * 0.058 + 0.006 = 0. It sits on the
  // outer side, away from x = 0.
  const Field buckle = [](vec3 p) { return Sphere(p, {kMiddle + 0.043f, 0.058f, 0.023f}, 0.006f); };
  AddSolid(g, buckle, Plain(kBrass), 0.0015f);
  AddSock(g, 0.15f, Plain(kWhite));
  AddSole(g, 0.022f, 0.005f, true, Plain(0x3A2A2C));
  g.gloss = 0.7f;
}

void Loafers(Garment& g) {
  constexpr Hex kHide = 0x6B3B28;
  const Cloth upper = CutUpper(g, {.bulk = 0.002f, .height = 0.08f, .throat = 0.034f});
  // The constant 1 keeps the seam's zero away from the heel and the lower sides.
  const Field apron = [](vec3 p) { return p.y > 0.04f && p.z > 0.04f ? Footprint(p) + 0.012f : 1; };
  AddUpper(g, upper, Seamed(Plain(kHide), apron));
  const Field saddle = [](vec3 p) {
    return std::max(std::abs(p.z - 0.055f) - 0.01f, std::abs(p.y - 0.08f) - 0.04f);
  };
  const Field bar = [](vec3 p) {
    return Stroke({p.x, p.z}, {kMiddle - 0.012f, 0.055f}, {kMiddle + 0.012f, 0.055f}) - 0.003f;
  };
  AddPatch(g, upper, saddle, Printed(Plain(0x57301F), kBrass, bar));
  AddSock(g, 0.16f, Plain(0x2F3542));
  AddSole(g, 0.021f, 0.006f, true, Plain(0x2E211C));
  g.gloss = 0.6f;
}

void AddStraps(Garment& g, Field straps, Hex color, std::optional<Hex> stitch) {
  // The foot is blended with a slab inside the footprint, so that straps run down into the sole
  // instead of curling under the foot. Their lower end, at 0.018, is under the sole's top at
  // 0.022.
  const Cloth foot{[&body = g.body](vec3 p) {
                     return Blend(body.Body(p), Overlap(Footprint(p) + 0.006f, p.y - 0.026f, 0.01f),
                                  0.02f) -
                            0.001f;
                   },
                   [](vec3 p) { return p.y - 0.2f; }, [](vec3 p) { return 0.018f - p.y; }};
  AddPatch(g, foot, std::move(straps), Plain(color), stitch);
  // The straps are as narrow as 10 mm, too fine for the default cell.
  g.pieces.back().cell = 0.0015f;
}

void AnkleSandals(Garment& g) {
  // Colours what lies above 17 mm, which is the top face and the upper rim of the 22 mm sole.
  const Field insole = [](vec3 p) { return 0.017f - Rise(p); };
  AddSole(g, 0.022f, 0.002f, true, Printed(Plain(0xC99A66), 0xF1DDBF, insole));
  const Field straps = [](vec3 p) {
    // Two bands cross at z = 0.062; 20 mm to either side they are 9 mm before and behind it.
    const float cross =
        std::abs(std::abs(p.z - 0.062f) - 0.45f * std::abs(p.x - kMiddle)) - 0.0055f;
    return std::min({cross, std::abs(p.y - 0.112f) - 0.005f,
                     std::max(std::abs(p.z + 0.018f) - 0.005f, p.y - 0.112f)});
  };
  AddStraps(g, straps, kBrass, {});
  g.gloss = 0.5f;
}

void LeatherSandals(Garment& g) {
  const Field insole = [](vec3 p) { return 0.011f - Rise(p); };
  AddSole(g, 0.022f, 0.005f, false, Printed(Plain(0x4A3528), 0xC99A66, insole));
  const Field straps = [](vec3 p) {
    // Gives two bands 26 mm wide with 12 mm between them, both leaning forward as they rise.
    return std::max(std::abs(std::abs(p.z - 0.25f * p.y - 0.038f) - 0.019f) - 0.013f, p.y - 0.11f);
  };
  AddStraps(g, straps, 0x7A4428, 0xE0C08E);
  g.gloss = 0.3f;
}

constexpr Style kShoes[] = {
    {Gender::Female, "4_3", "Pink sneakers", PinkSneakers},
    {Gender::Female, "1_1", "Strap shoes", StrapShoes},
    {Gender::Female, "2_1", "Lace-up boots", LaceUpBoots},
    {Gender::Female, "3_1", "Ankle sandals", AnkleSandals},
    {Gender::Male, "4_3", "Court sneakers", CourtSneakers},
    {Gender::Male, "1_1", "Loafers", Loafers},
    {Gender::Male, "2_1", "Work boots", WorkBoots},
    {Gender::Male, "3_1", "Leather sandals", LeatherSandals},
};

}  // namespace

// The array is constant and static, so the span stays valid for the whole run.
std::span<const Style> Shoes() { return kShoes; }

}  // namespace corvane::bake

/*
 * Tailors trousers, shorts and skirts for a garment and lists them as styles. A style function
 * picks a cut, which yields a cloth, then adds that cloth, its bands and its patches to the
 * garment. The cloth's top and hem place the bands, so cutting comes first. Colours are functions
 * of the position that wrap one another, the outer ones working on what the inner ones return.
 */
#include "bake/wardrobe/styles.h"
#include "bake/wardrobe/tailoring.h"

namespace corvane::bake {
namespace {

constexpr Hex kWhite = 0xF7F4EF;
constexpr Hex kThread = 0xD9AE6C;

/// Adds the side seams, the fly and the mouths of the front pockets.
Paint TrouserSeams(Paint base, float waist) {
  return Seamed(std::move(base), [=](vec3 p) {
    const vec2 at(std::abs(p.x), p.y);
    const float pocket = std::abs(glm::distance(at, {0.135f, waist - 0.02f}) - 0.07f);
    // Adding 1 puts the mirrored half out of reach, so the fly is drawn on the side of positive x
    // alone.
    const float fly =
        std::abs(RoundRect(vec2(p), {0, waist}, {0.02f, 0.13f}, 0.02f)) + (p.x < 0 ? 1 : 0);
    // Zero on a line and growing away from it: side seams, centre seam and, at the front, the
    // pocket mouths and the fly.
    return std::min({std::abs(p.z + 0.006f), at.x, p.z > 0 ? std::min(pocket, fly) : 1});
  });
}

Cloth Trousers(Garment& g, const TrouserCut& cut, const Paint& paint,
               std::optional<Hex> stitch = {}) {
  const Cloth cloth = CutTrousers(g, cut);
  AddCloth(g, cloth, TrouserSeams(paint, cut.waist), stitch);
  AddBand(g, cloth, cloth.top, 0.024f, paint, stitch);
  return cloth;
}

void FivePocket(Garment& g, const TrouserCut& cut, Hex dye, Hex turnUp) {
  const Field pockets = OnBack([](vec2 p) {
    return Polygon(
        {std::abs(p.x), p.y},
        {{0.034f, 0.84f}, {0.1f, 0.845f}, {0.098f, 0.785f}, {0.068f, 0.768f}, {0.038f, 0.78f}});
  });
  // The field is negative inside the outline, so the thread runs 0.005 within the pocket's edge
  // and is 0.0008 wide.
  const Paint denim = Printed(Seamed(Denim(dye, LegGrain), pockets), kThread,
                              [=](vec3 p) { return std::abs(pockets(p) + 0.005f) - 0.0004f; });
  const Cloth cloth = Trousers(g, cut, denim, kThread);
  AddBand(g, cloth, cloth.hem, 0.03f, Denim(turnUp, LegGrain));
  AddButtons(g, cloth, {0, cut.waist - 0.012f}, {0, cut.waist - 0.012f}, 1, 0xE0B45E, 0.005f);
}

void SlimJeans(Garment& g) {
  FivePocket(g, {.hem = 0.125f, .kneeRadius = 0.063f, .hemRadius = 0.055f}, 0x33507E, 0x93ABCB);
}

void WideJeans(Garment& g) {
  FivePocket(g, {.waist = 0.965f, .hem = 0.14f, .kneeRadius = 0.066f, .hemRadius = 0.076f},
             0x7FA6D2, 0xC5D8EC);
}

void DenimShorts(Garment& g) {
  FivePocket(g, {.waist = 0.965f, .hem = 0.635f, .kneeRadius = 0.072f}, 0x46699E, 0xA9C0DE);
}

void Joggers(Garment& g, Hex color, Hex stripe) {
  // The second term keeps the stripe off the inner leg: at z = -0.006, x = 0.05 gives 0.05, which
  // is outside, and x = 0.13 gives -0.015, which is inside.
  const Field panel = [](vec3 p) {
    return std::max(std::abs(p.z + 0.006f) - 0.015f, 0.1f - std::abs(p.x));
  };
  const Cloth cloth = CutTrousers(
      g,
      {.waist = 0.95f, .hem = 0.135f, .kneeRadius = 0.063f, .hemRadius = 0.058f, .gathered = true});
  AddCloth(g, cloth, Creased(Printed(Plain(color), stripe, panel), LegGrain));
  // Ribs at the waist follow the trunk's grain, because the leg grain is measured round either
  // leg.
  AddBand(g, cloth, cloth.top, 0.028f, Ribbed(Plain(color), TopGrain));
  AddBand(g, cloth, cloth.hem, 0.03f, Ribbed(Plain(color), LegGrain));
}

void PlumJoggers(Garment& g) { Joggers(g, 0x7D6A9E, kWhite); }

void TrackPants(Garment& g) { Joggers(g, 0x2C303A, 0x35C9B0); }

void CargoPants(Garment& g) {
  constexpr Hex kOlive = 0x75804F;
  const Cloth cloth =
      Trousers(g, {.hem = 0.135f, .kneeRadius = 0.069f, .hemRadius = 0.062f, .gathered = true},
               Creased(Plain(kOlive), LegGrain));
  const auto onThigh = [](float y, float halfHeight, float halfWidth) {
    return [=](vec3 p) {
      // Drawn as seen from the side, and limited to |x| above 0.1 so that the inner leg stays
      // bare.
      return std::max(RoundRect({p.z, p.y}, {0.008f, y}, {halfWidth, halfHeight}, 0.008f),
                      0.1f - std::abs(p.x));
    };
  };
  AddPatch(g, cloth, onThigh(0.57f, 0.052f, 0.046f), Plain(0x6B7648), 0x99A470, 0.008f);
  // The flap starts at 0.617 - 0.016 = 0.601, below the pocket's upper edge at 0.57 + 0.052 =
  // 0.622, so the two overlap.
  AddPatch(g, cloth, onThigh(0.617f, 0.016f, 0.049f), Plain(0x7F8A58), {}, 0.012f);
  AddBand(g, cloth, cloth.hem, 0.026f, Ribbed(Plain(0x5E683E), LegGrain));
}

void ChinoShorts(Garment& g) {
  const Cloth cloth = Trousers(g, {.hem = 0.5f, .kneeRadius = 0.069f, .hemRadius = 0.069f},
                               Creased(Plain(0xD9BF94), LegGrain));
  AddBand(g, cloth, cloth.hem, 0.026f, Plain(0xE6D1AC));
}

void SuitTrousers(Garment& g) {
  const Paint pressed = [wool = Plain(0x3A4152)](vec3 p) {
    const float across = LegGrain(p).x;
    const float pinstripe = Bump(Repeat(across, 0.016f), 0.0016f);
    // The sign makes the cloth lighter on the outer side of the pressed crease and darker on the
    // inner side. The crease fades out between the heights 0.7 and 0.8, while the pinstripe goes
    // on.
    return wool(p) * (1 + 0.3f * pinstripe +
                      0.22f * Bump(across, 0.012f) * glm::sign(across) * Ramp(0.8f, 0.7f, p.y));
  };
  Trousers(g, {.hem = 0.115f, .kneeRadius = 0.06f, .hemRadius = 0.056f}, pressed);
}

void PleatedSkirt(Garment& g) {
  // One cut goes both to CutSkirt and to Folded, so that shape and paint work from the same folds.
  const SkirtCut cut{.hem = 0.615f, .hemHalfWidth = 0.222f, .folds = 20, .foldDepth = 0.0055f};
  const Cloth cloth = CutSkirt(g, cut);
  AddCloth(g, cloth, Folded(Tartan(0x4A5485, 0x262C52, 0xF6C3CB, SkirtGrain), cut));
  AddBand(g, cloth, cloth.top, 0.026f, Plain(0x2F3660));
}

void DaisySkirt(Garment& g) {
  const SkirtCut cut{.hem = 0.33f, .hemHalfWidth = 0.24f, .folds = 11, .foldDepth = 0.014f};
  const Cloth cloth = CutSkirt(g, cut);
  const Field lace = [=](vec3 p) {
    // Joins a strip along the hem with a row of ovals. Their tops stand 0.014 + 0.011 = 0.025
    // above the hem, and they are 0.022 / 1.4 = 0.0157 wide in steps of 0.0166, nearly touching.
    return std::min(
        p.y - cut.hem - 0.012f,
        glm::length(vec2(Repeat(SkirtGrain(p).x, 0.0166f) * 1.4f, p.y - cut.hem - 0.014f)) -
            0.011f);
  };
  AddCloth(g, cloth,
           Folded(Printed(Daisies(0x7FAE8E, kWhite, 0xF6C445, TopGrain), kWhite, lace), cut));
  AddBand(g, cloth, cloth.top, 0.026f, Plain(0x689A79));
}

constexpr Style kBottoms[] = {
    {Gender::Female, "6_2", "Pleated skirt", PleatedSkirt},
    {Gender::Female, "1_1", "Wide jeans", WideJeans},
    {Gender::Female, "2_1", "Denim shorts", DenimShorts},
    {Gender::Female, "3_1", "Daisy skirt", DaisySkirt},
    {Gender::Female, "4_1", "Joggers", PlumJoggers},
    {Gender::Male, "4_4", "Slim jeans", SlimJeans},
    {Gender::Male, "1_1", "Cargo pants", CargoPants},
    {Gender::Male, "2_1", "Chino shorts", ChinoShorts},
    {Gender::Male, "3_1", "Track pants", TrackPants},
    {Gender::Male, "5_1", "Suit trousers", SuitTrousers},
};

}  // namespace

std::span<const Style> Bottoms() { return kBottoms; }

}  // namespace corvane::bake

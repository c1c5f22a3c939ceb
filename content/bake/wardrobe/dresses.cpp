/*
 * Sews one-piece robes and gowns for a garment and lists them as styles. CutDress joins a top and
 * a skirt into one cloth; a style function adds that cloth and then trims placed by its neckline,
 * cuff or front. Outlines are mostly negative inside, so max narrows an area to where two overlap
 * and min joins two. Folded must get the skirt cut that shaped the cloth, or paint and folds part
 * ways.
 */
#include "bake/kit/paint.h"
#include "bake/wardrobe/styles.h"
#include "bake/wardrobe/tailoring.h"

namespace corvane::bake {
namespace {

constexpr Hex kWhite = 0xF7F4EF;
constexpr Hex kGold = 0xE3BC66;
constexpr float kWaist = 0.985f;

/// A bodice and a skirt as one cloth, with no seam at the waist.
Cloth CutDress(Garment& g, TopCut top, const SkirtCut& skirt) {
  top.hem = skirt.hem;
  top.overBottom = false;
  Cloth cloth = CutTop(g, top);
  const Cloth below = CutSkirt(g, skirt);
  // The captures copy both shells before the assignment, so the new shell calls the old one and
  // not itself.
  cloth.shell = [bodice = cloth.shell, bell = below.shell, lift = top.lift](vec3 p) {
    // Taking off `lift` moves the bell's surface outwards, so that a cloak clears a robe cut from
    // the same skirt. The max ends the bell at a height of 1.05.
    return Blend(bodice(p), std::max(bell(p) - lift, p.y - 1.05f), 0.01f);
  };
  cloth.hem = below.hem;
  return cloth;
}

void AddSash(Garment& g, const Cloth& cloth, float y, float halfWidth, Paint paint) {
  // SleeveSide is negative on the trunk, so sleeves that hang beside the waist are left out.
  const Field band = [=](vec3 p) { return std::max(std::abs(p.y - y) - halfWidth, SleeveSide(p)); };
  AddPatch(g, cloth, band, std::move(paint), {}, 0.005f);
}

void Abaya(Garment& g) {
  constexpr Hex kCrepe = 0x1D5F58;
  const SkirtCut skirt{.hem = 0.1f, .hemHalfWidth = 0.235f, .folds = 10, .foldDepth = 0.012f};
  const Cloth robe = CutDress(
      g, {.ease = 0.01f, .drape = 0.35f, .sleeve = Sleeve::Bell, .sleeveLength = 0.395f}, skirt);
  const Field panel = [](vec3 p) {
    // Positive inside, the reverse of what Printed expects, so the print negates it. The panel's
    // half-width is 0.07 near the hem and 0.012 at the waist.
    return std::min(Curve(p.y, {{0.1f, 0.07f}, {kWaist, 0.012f}, {1.27f, 0.02f}}) - std::abs(p.x),
                    p.z);
  };
  const Paint crepe = Folded(
      Printed(Seamed(Plain(kCrepe), SleeveSide), 0xF4E8D0, [=](vec3 p) { return -panel(p); }),
      skirt);
  AddCloth(g, robe, crepe);
  const Field braid = [=](vec3 p) {
    // Covers panel values from -0.026 to 0, a strip just outside the panel. Its width must equal
    // the 0.026 given to Embroidered, which centres the pattern on half of that. The second term
    // drops the strip that the panel's z limit would leave along the sides.
    return std::max(std::abs(panel(p) + 0.013f) - 0.013f, 0.02f - p.z);
  };
  AddPatch(g, robe, braid, Embroidered(kCrepe, kGold, panel, 0.026f));
  AddCuffs(g, robe, 0.04f, Embroidered(kCrepe, kGold, robe.cuff, 0.04f));
  AddStandCollar(g, Plain(kGold), 0.012f, 0.006f);
  const Field belt = [](vec3 p) {
    return std::max(std::abs(p.y - kWaist) - 0.012f, SleeveSide(p));
  };
  AddPatch(g, robe, belt, Plain(kGold), 0xB88F3E, 0.007f);
  AddButtons(g, robe, {0, kWaist}, {0, kWaist}, 1, 0xF4E8D0, 0.015f);
}

void Sundress(Garment& g) {
  constexpr Hex kCherry = 0xE2505A;
  const SkirtCut skirt{
      .hem = 0.52f, .hemHalfWidth = 0.255f, .folds = 12, .foldDepth = 0.015f, .full = true};
  const Cloth dress = CutDress(g,
                               {.ease = 0.007f,
                                .drape = 0,
                                .sleeve = Sleeve::Puffed,
                                .sleeveLength = 0.125f,
                                .neck = Neck::Scoop},
                               skirt);
  const Field border = [=](vec3 p) { return p.y - skirt.hem - 0.02f; };
  AddCloth(g, dress,
           Folded(Printed(Seamed(Dotted(kCherry, kWhite, TopGrain), SleeveSide), kWhite, border),
                  skirt));
  AddBand(g, dress, dress.top, 0.012f, Plain(kWhite));
  AddCuffs(g, dress, 0.014f, Plain(kWhite));
  AddSash(g, dress, kWaist, 0.016f, Plain(kWhite));
  AddBow(g, {0, kWaist, -0.082f}, 0.06f, kWhite);
}

void StarGown(Garment& g) {
  const SkirtCut skirt{
      .hem = 0.07f, .hemHalfWidth = 0.31f, .folds = 13, .foldDepth = 0.02f, .full = true};
  const Cloth gown = CutDress(
      g, {.ease = 0.007f, .drape = 0, .sleeve = Sleeve::None, .neck = Neck::Bandeau}, skirt);
  const Paint dusk = [](vec3 p) {
    return glm::mix(glm::mix(Rgb(0xD58BC8), Rgb(0x6450B8), Ramp(0, 0.5f, p.y)), Rgb(0x2A2F78),
                    Ramp(0.35f, 1, p.y));
  };
  AddCloth(g, gown, Folded(Starry(dusk, 0xFFE9A8, TopGrain), skirt));
  AddBand(g, gown, gown.top, 0.009f, Plain(kGold));
  AddSash(g, gown, kWaist, 0.009f, Plain(kGold));
  // The straps lie on the body's trunk, 0.005 out, and not on the gown, which ends below them. The
  // field refers to the garment's body and must not outlive it.
  const Field skin = [&body = g.body](vec3 p) { return body.Trunk(p, 0) - 0.005f; };
  const Field straps = [](vec3 p) {
    return std::max(std::abs(std::abs(p.x) - 0.078f) - 0.006f, 1.155f - p.y);
  };
  g.Add({skin, straps, Plain(kGold), 0.005f});
  g.gloss = 0.3f;
}

// Thobe uses this cut as it is; Bisht and WaveRobe copy it and change one measure.
constexpr SkirtCut kRobeSkirt{.hem = 0.12f, .hemHalfWidth = 0.21f, .folds = 8, .foldDepth = 0.007f};

void Thobe(Garment& g) {
  constexpr Hex kSeam = 0xCFC8BA;
  const Cloth robe = CutDress(g, {.ease = 0.012f}, kRobeSkirt);
  AddCloth(g, robe, Folded(Seamed(Plain(kWhite), SleeveSide), kRobeSkirt), kSeam);
  const Field placket = OnFront([](vec2 p) {
    // Mirrored by |x|, so the outline runs on to x = -0.1 to keep an edge off the centre line: at
    // (0, 1.2) the nearest edge is the side, 0.015 away.
    return Polygon({std::abs(p.x), p.y},
                   {{-0.1f, 1.4f}, {0.015f, 1.4f}, {0.015f, 1.04f}, {0, 1.02f}, {-0.1f, 1.02f}});
  });
  AddPatch(g, robe, placket, Plain(kWhite), kGold);
  const Field pocket = OnFront([](vec2 p) {
    return RoundRect(p, {0.076f, 1.13f}, {0.026f, 0.03f}, 0.007f);
  });
  AddPatch(g, robe, pocket, Plain(kWhite), kSeam);
  const Field piping = [=](vec3 p) { return std::abs(robe.cuff(p) + 0.03f) - 0.001f; };
  AddCuffs(g, robe, 0.038f, Printed(Plain(kWhite), kGold, piping));
  AddStandCollar(g, Plain(kWhite), 0.02f, 0.006f);
  AddButtons(g, robe, {0, 1.24f}, {0, 1.07f}, 4, kGold, 0.005f);
}

void Bisht(Garment& g) {
  constexpr Hex kWool = 0x2B2630;
  SkirtCut skirt = kRobeSkirt;
  skirt.hemHalfWidth = 0.225f;
  const Cloth under = CutDress(g, {.ease = 0.008f, .sleeve = Sleeve::Fitted}, skirt);
  Cloth cloak = CutDress(
      g, {.ease = 0.011f, .sleeve = Sleeve::Bell, .sleeveLength = 0.38f, .lift = 0.007f}, skirt);
  Open(cloak, {{0.12f, 0.06f}, {0.95f, 0.034f}, {1.2f, 0.036f}, {1.29f, 0.055f}});
  // Copies the cloak, so it has to come after Open. The max picks the nearer of the front edge and
  // the neckline, as both are negative inside.
  const Field edge = [=](vec3 p) { return std::max(cloak.front(p), cloak.top(p)); };
  AddCloth(g, cloak, Folded(Plain(kWool), skirt));
  // A value of 1 is too far away for Seamed to darken, which ends the two seams at 1.03.
  const Field placket = [](vec3 p) { return p.y > 1.03f ? std::abs(p.x) - 0.011f : 1; };
  AddShirtFront(g, under, cloak, Seamed(Plain(kWhite), placket));
  const Field braid = [=](vec3 p) {
    // Follows the edge down the front, where z exceeds 0.02; further back, the height test lets it
    // pass above 1.2 alone, round the neck.
    return std::max(-edge(p) - 0.03f, std::min(0.02f - p.z, 1.2f - p.y));
  };
  AddPatch(g, cloak, braid, Embroidered(0xA67C2E, kGold, edge, 0.03f));
  AddCuffs(g, cloak, 0.014f, Plain(kGold));
  AddStandCollar(g, Plain(kWhite), 0.02f, 0.006f);
}

void WaveRobe(Garment& g) {
  constexpr Hex kTrim = 0xE9E2D2;
  SkirtCut skirt = kRobeSkirt;
  skirt.hem = 0.2f;
  const Cloth robe = CutDress(g,
                              {.ease = 0.012f,
                               .drape = 0.6f,
                               .sleeve = Sleeve::Bell,
                               .sleeveLength = 0.35f,
                               .neck = Neck::Vee},
                              skirt);
  const Field overlap = OnFront([](vec2 p) {
    // The edge runs in two strokes; the gap between 0.96 and 0.92 falls under the sash, which
    // covers 0.905 to 0.965.
    return std::min(Stroke(p, {0.004f, 1.17f}, {-0.075f, 0.96f}),
                    Stroke(p, {-0.075f, 0.92f}, {-0.09f, 0.1f})) -
           0.011f;
  });
  AddCloth(g, robe, Folded(Waves(0x28407A, 0x8FB2DE, TopGrain), skirt));
  const Field lapel = [=](vec3 p) { return std::min(-robe.top(p) - 0.022f, overlap(p)); };
  AddPatch(g, robe, lapel, Plain(kTrim));
  AddCuffs(g, robe, 0.022f, Plain(kTrim));
  const Field sash = [](vec3 p) { return std::max(std::abs(p.y - 0.935f) - 0.03f, SleeveSide(p)); };
  const Field cord = [](vec3 p) { return std::abs(p.y - 0.935f) - 0.003f; };
  AddPatch(g, robe, sash, Printed(Plain(0xB8403F), kGold, cord), {}, 0.008f);
}

constexpr Style kDresses[] = {
    {Gender::Female, "1_1", "Embroidered abaya", Abaya},
    {Gender::Female, "2_1", "Dotted sundress", Sundress},
    {Gender::Female, "3_1", "Starry gown", StarGown},
    {Gender::Male, "1_1", "Thobe", Thobe},
    {Gender::Male, "2_1", "Bisht", Bisht},
    {Gender::Male, "3_1", "Wave robe", WaveRobe},
};

}  // namespace

std::span<const Style> Dresses() { return kDresses; }

}  // namespace corvane::bake

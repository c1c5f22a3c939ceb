/*
 * Builds the tops as stacks of parts on a Garment: a function cuts a Cloth, adds it as the main
 * piece, then lays bands, patches and fastenings over it. Outlines and prints are fields in
 * metres, negative inside, so std::min joins two shapes, std::max keeps their overlap and
 * subtracting a constant grows one. Paints nest: an outer print covers what it wraps. A jacket is
 * cut over a thinner shirt and must be opened before fields capture it, since they copy the cloth.
 * The functions are reached through kTops, whose rows PlanSlot turns into decorations and jobs.
 */
#include "bake/wardrobe/styles.h"
#include "bake/wardrobe/tailoring.h"

namespace corvane::bake {
namespace {

constexpr Hex kWhite = 0xF7F4EF;
constexpr Hex kNavy = 0x2B3A63;
constexpr Hex kBrass = 0xE0B45E;

/// Woven cloth with its creases and the seams of its sleeves.
Paint Sewn(Paint base) { return Seamed(Creased(std::move(base), TopGrain), SleeveSide); }

Paint Rib(Hex color) { return Ribbed(Plain(color), TopGrain); }

/// A rib with two stripes along the inside of `edge`.
Paint SportRib(Hex color, Hex stripe, Field edge, float width) {
  // The nested std::abs folds the band about its middle, which gives two stripes for one formula.
  // With a width of 0.034 the middle lies 17 mm inside the edge, and the stripes are centred 5.4
  // mm to either side of it, each 5.1 mm wide. Pass the same edge and width as the band that wears
  // the paint, or the stripes slide off centre.
  return Ribbed(Printed(Plain(color), stripe,
                        [=](vec3 p) {
                          return std::abs(std::abs(edge(p) + width / 2) - width * 0.16f) -
                                 width * 0.075f;
                        }),
                TopGrain);
}

/// The same outline on both sides of the front.
Field Paired(std::function<float(vec2)> outline) {
  // The outline only ever sees x >= 0. One that spans the middle should run on to a negative x, as
  // the hoodie's pocket does with -0.1; if it ended at x = 0, the two halves would meet in an edge
  // there.
  return OnFront([outline = std::move(outline)](vec2 p) { return outline({std::abs(p.x), p.y}); });
}

void Cardigan(Garment& g) {
  constexpr Hex kWool = 0xF5A3AE;
  // The blouse stops at 1.14, far above the knit's hem at 0.925, as it is wanted only in the neck.
  // Its smaller ease and negative lift keep it beneath the knit.
  const Cloth blouse = CutTop(
      g, {.hem = 1.14f, .ease = 0.008f, .drape = 0.3f, .sleeve = Sleeve::Fitted, .lift = -0.002f});
  const Cloth knit = CutTop(g, {.hem = 0.925f,
                                .ease = 0.011f,
                                .drape = 0.3f,
                                .sleeve = Sleeve::Gathered,
                                .neck = Neck::Vee,
                                .lift = 0.002f});
  AddCloth(g, knit, Seamed(CableKnit(kWool), SleeveSide));
  AddShirtFront(g, blouse, knit, Plain(kWhite));
  AddCuffs(g, knit, 0.032f, Rib(kWool));
  AddHemBand(g, knit, 0.03f, Rib(kWool));
  // Joins a strip 16 mm deep along the neckline with one 22 mm wide down the middle. Only the
  // second is held to the front by -p.z, so the neck strip can carry on round the back.
  const Field placket = [=](vec3 p) {
    return std::min(-knit.top(p) - 0.016f, std::max(std::abs(p.x) - 0.011f, -p.z));
  };
  AddPatch(g, knit, placket, Plain(0xFCEBE4), {}, 0.005f);
  AddButtons(g, knit, {0, 1.145f}, {0, 0.975f}, 4, kBrass, 0.0075f);
  // The collar takes its neckline from a default cut, which has a crew neck, so it sits round the
  // neck and does not follow the knit's vee.
  AddCollar(g, CutTop(g, {.lift = 0.003f}), Plain(kWhite), 0.04f, 0.035f);
  AddBow(g, FrontPoint(knit, {0, 1.243f}) + vec3(0, 0, 0.012f), 0.03f, 0x8E2F4B);
}

void BretonTee(Garment& g) {
  const Cloth tee = CutTop(
      g,
      {.hem = 0.885f, .ease = 0.009f, .drape = 0.2f, .sleeveLength = 0.135f, .neck = Neck::Scoop});
  // Dividing the point by 0.02 sizes the unit heart, and multiplying the result by 0.02 turns it
  // back into metres. The two factors must stay equal, or edges measured from this field come out
  // at the wrong width.
  const Field heart =
      OnFront([](vec2 p) { return Heart((p - vec2(0.055f, 1.15f)) / 0.02f) * 0.02f; });
  AddCloth(g, tee, Printed(Sewn(Striped(kWhite, kNavy, 0.027f, 0.011f)), 0xE5484D, heart));
  AddBand(g, tee, tee.top, 0.01f, Plain(0xE5484D));
  AddCuffs(g, tee, 0.018f, Plain(kWhite));
}

// Shared by both hoodies. `fleece` paints the main piece alone; the cuffs, hem band, pocket and
// hood take `color`, so a print does not run on over them. `lining` is the thread round the
// pocket.
void Hoodie(Garment& g, Hex color, Hex lining, float hem, Paint fleece) {
  const Cloth hoodie = CutTop(g, {.hem = hem, .ease = 0.018f, .sleeve = Sleeve::Gathered});
  AddCloth(g, hoodie, Sewn(std::move(fleece)));
  AddCuffs(g, hoodie, 0.034f, Rib(color));
  AddHemBand(g, hoodie, 0.03f, Rib(color));
  // Measured from the hem, so the pocket moves with it: at a hem of 0.875 its polygon spans 0.925
  // to 1.01. The final 4 mm grows the outline and rounds its corners, which still leaves 16 mm
  // between the pocket and the 30 mm hem band.
  const Field pocket = Paired([=](vec2 p) {
    return Polygon(p - vec2(0, hem), {{-0.1f, 0.05f},
                                      {0.085f, 0.05f},
                                      {0.085f, 0.08f},
                                      {0.055f, 0.135f},
                                      {-0.1f, 0.135f}}) -
           0.004f;
  });
  AddPatch(g, hoodie, pocket, Plain(color), lining);
  AddHood(g, Plain(color));
  AddDrawstrings(g, hoodie, {0.024f, 1.255f}, 0.085f, kWhite);
}

void HeartHoodie(Garment& g) {
  constexpr Hex kLilac = 0xB9A4EE;
  const Field heart = OnFront([](vec2 p) { return Heart((p - vec2(0, 1.1f)) / 0.04f) * 0.04f; });
  // The white heart is 5 mm larger all round and is printed first, so the pink one on top leaves
  // it as a rim. In the other order the white would hide the pink.
  const Paint print = Printed(
      Printed(Plain(kLilac), kWhite, [=](vec3 p) { return heart(p) - 0.005f; }), 0xFF8FB1, heart);
  Hoodie(g, kLilac, 0x9A84D6, 0.875f, print);
}

void BlockHoodie(Garment& g) {
  constexpr Hex kAmber = 0xF2A93B;
  // Depends on height alone, so a bar goes right round the body. The half heights of 46 and 30 mm
  // leave 16 mm of white above and below the dark bar.
  const auto bar = [](float y, float half) {
    return [=](vec3 p) { return std::abs(p.y - y) - half; };
  };
  Hoodie(
      g, kAmber, 0xC9852A, 0.83f,
      Printed(Printed(Plain(kAmber), kWhite, bar(1.115f, 0.046f)), 0x2F3542, bar(1.115f, 0.03f)));
}

void SailorBlouse(Garment& g) {
  const Cloth blouse = CutTop(g, {.hem = 0.91f,
                                  .ease = 0.01f,
                                  .drape = 0.3f,
                                  .sleeve = Sleeve::Puffed,
                                  .sleeveLength = 0.14f,
                                  .neck = Neck::Vee});
  // Blends two outlines by depth: the square flap behind z = -0.02 and the pointed one, which
  // meets at 1.145 in the middle, in front of z = 0. The 20 mm between them joins the two at the
  // shoulders without a step.
  const Field flap = [](vec3 p) {
    const vec2 at(std::abs(p.x), p.y);
    return glm::mix(
        RoundRect(at, {0, 1.3f}, {0.105f, 0.15f}, 0.008f),
        Polygon(at,
                {{-0.1f, 1.08f}, {0, 1.145f}, {0.105f, 1.245f}, {0.105f, 1.45f}, {-0.1f, 1.45f}}),
        Ramp(-0.02f, 0, p.z));
  };
  AddCloth(g, blouse, Sewn(Plain(kWhite)), 0xC9CEDC);
  // Two white lines along the flap's edge, 2.8 mm wide and centred 7.8 and 14.2 mm inside it: 11
  // mm less or plus 3.2 mm.
  const Field piping = [=](vec3 p) {
    return std::abs(std::abs(flap(p) + 0.011f) - 0.0032f) - 0.0014f;
  };
  AddPatch(g, blouse, flap, Printed(Plain(kNavy), kWhite, piping), {}, 0.005f);
  AddCuffs(g, blouse, 0.018f, SportRib(kNavy, kWhite, blouse.cuff, 0.018f));
  AddBow(g, FrontPoint(blouse, {0, 1.16f}) + vec3(0, 0, 0.013f), 0.045f, 0xDE3F4E);
}

void DenimJacket(Garment& g) {
  constexpr Hex kThread = 0xE8C48A;
  const Paint denim = Denim(0x5F8CC0, TopGrain);
  const Cloth tee =
      CutTop(g, {.hem = 0.9f, .ease = 0.008f, .drape = 0.3f, .sleeve = Sleeve::Fitted});
  Cloth jacket = CutTop(
      g, {.hem = 0.93f, .ease = 0.011f, .drape = 0.5f, .sleeveLength = 0.39f, .lift = 0.005f});
  Open(jacket, {{0.93f, 0.046f}, {1.15f, 0.032f}, {1.28f, 0.04f}});
  // SleeveSide is negative on the body. The constant 1 on the sleeves stays clear of zero, where a
  // seam is drawn, so the yoke's seam ends at the armholes.
  const Field yoke = [](vec3 p) { return SleeveSide(p) < 0 ? p.y - 1.185f : 1; };
  AddCloth(g, jacket, Seamed(Seamed(denim, SleeveSide), yoke), kThread);
  AddShirtFront(g, tee, jacket, Daisies(0xFFD86B, kWhite, 0xE98A2B, TopGrain));
  AddCuffs(g, jacket, 0.036f, Denim(0xA9C3E0, TopGrain));
  // Reaches 30 mm up from the hem at 0.93, and the SleeveSide term keeps it off the sleeves.
  const Field waistband = [=](vec3 p) { return std::max(p.y - 0.96f, SleeveSide(p)); };
  AddPatch(g, jacket, waistband, denim, kThread);
  const Field pockets = Paired([](vec2 p) {
    return Polygon(
        p,
        {{0.06f, 1.165f}, {0.106f, 1.165f}, {0.106f, 1.122f}, {0.083f, 1.108f}, {0.06f, 1.122f}});
  });
  AddPatch(g, jacket, pockets, denim, kThread);
  AddCollar(g, jacket, denim, 0.042f, 0.006f, 0.032f);
  // One button on each pocket: 0.083 is the middle of the pocket's 0.06 to 0.106.
  AddButtons(g, jacket, {-0.083f, 1.148f}, {0.083f, 1.148f}, 2, kBrass, 0.005f);
  // These follow one edge of the opening. On straight lines between the half gaps given to Open,
  // the edge is at about 0.045 beside the lowest button and 0.037 beside the highest, so the line
  // stays some 13 mm outside it.
  AddButtons(g, jacket, {-0.058f, 0.945f}, {-0.05f, 1.075f}, 3, kBrass, 0.005f);
}

void SleevelessKnit(Garment& g) {
  constexpr Hex kWool = 0x2F8577;
  const Cloth knit =
      CutTop(g, {.hem = 0.915f, .ease = 0.007f, .drape = 0.1f, .sleeve = Sleeve::None});
  AddCloth(g, knit, Ribbed(Plain(kWool), TopGrain, 0.011f));
  AddBand(g, knit, knit.cuff, 0.009f, Plain(kWool));
  AddStandCollar(g, Ribbed(Plain(kWool), SkirtGrain, 0.028f), 0.026f, 0.008f);
  // The |x| term draws the loop to a soft point. At x = 0 it crosses zero 0.1 below 1.29, at 1.19,
  // and at the height of 1.29 it is 62.5 mm from the middle. The pendant at 1.18, with its radius
  // of 11 mm, therefore just meets the chain; move them together.
  const Field chain = [](vec3 p) {
    return glm::length(vec2(p.x * 1.25f, p.y - 1.29f)) - 0.088f + 0.35f * std::abs(p.x) - 0.012f;
  };
  const Field necklace = [=](vec3 p) {
    return std::max(std::abs(chain(p)) - 0.0022f, -p.z - 0.02f);
  };
  AddPatch(g, knit, necklace, Plain(kBrass));
  AddButtons(g, knit, {0, 1.18f}, {0, 1.18f}, 1, kBrass, 0.011f);
}

void VarsityJacket(Garment& g) {
  constexpr Hex kMelton = 0x1F6F6B;
  constexpr Hex kLeather = 0xF3EADA;
  // The hem is 25 mm lower than the jacket's, so a strip of the tee shows below it.
  const Cloth tee =
      CutTop(g, {.hem = 0.825f, .ease = 0.008f, .sleeve = Sleeve::Fitted, .lift = -0.001f});
  Cloth jacket =
      CutTop(g, {.hem = 0.85f, .ease = 0.012f, .sleeve = Sleeve::Gathered, .lift = 0.005f});
  Open(jacket, {{0.85f, 0.036f}, {1.1f, 0.03f}, {1.22f, 0.036f}, {1.29f, 0.056f}});
  // A small star on one side of the chest and a large one in the middle of the back. x is not
  // mirrored here, unlike in the welts.
  const Field badge = [](vec3 p) {
    return p.z > 0 ? Star((vec2(p) - vec2(0.088f, 1.155f)) / 0.024f) * 0.024f
                   : Star((vec2(p) - vec2(0, 1.09f)) / 0.07f) * 0.07f;
  };
  const Field welts = Paired([](vec2 p) {
    return Stroke(p, {0.088f, 0.99f}, {0.106f, 0.925f}) - 0.005f;
  });
  // One print in leather covers the sleeves, the welts and a star 3.5 mm larger than the badge.
  // The yellow star goes over it afterwards, which leaves that margin as a rim.
  const Paint body = Printed(Plain(kMelton), kLeather, [=](vec3 p) {
    return std::min({-SleeveSide(p), badge(p) - 0.0035f, welts(p)});
  });
  AddCloth(g, jacket, Printed(Sewn(body), 0xF4B63F, badge));
  const Field neckSeam = [=](vec3 p) { return tee.top(p) + 0.011f; };
  AddShirtFront(g, tee, jacket, Seamed(Creased(Plain(kWhite), TopGrain), neckSeam));
  AddCuffs(g, jacket, 0.034f, SportRib(kMelton, kLeather, jacket.cuff, 0.034f));
  AddHemBand(g, jacket, 0.034f, SportRib(kMelton, kLeather, jacket.hem, 0.034f));
  // A band 22 mm deep along the neckline, written out as a patch because AddBand takes no lift and
  // this one is raised 6 mm.
  const Field collar = [=](vec3 p) { return -jacket.top(p) - 0.022f; };
  AddPatch(g, jacket, collar, SportRib(kMelton, kLeather, jacket.top, 0.022f), {}, 0.006f);
  AddButtons(g, jacket, {-0.049f, 0.91f}, {-0.047f, 1.18f}, 4, kLeather, 0.006f);
}

void SunsetTee(Garment& g) {
  constexpr Hex kCotton = 0x30343F;
  const Cloth tee = CutTop(g, {.hem = 0.83f, .ease = 0.013f, .sleeveLength = 0.165f});
  // `below` cuts off the sun above that height. `slats` is positive in the gaps, which repeat
  // every 14 mm and widen downwards, up to 6.4 mm at 1.05.
  const auto sun = [](float below) {
    return OnFront([=](vec2 p) {
      const float slats =
          0.004f * Ramp(1.12f, 1.05f, p.y) - 0.0008f - std::abs(Repeat(p.y, 0.014f));
      return std::max({glm::distance(p, {0, 1.11f}) - 0.062f, p.y - below, slats});
    });
  };
  // Each print covers the lower part of the one before, so the order matters. The first limit, 2,
  // is above the whole disc and cuts nothing; the colours then change at 1.127 and 1.092. The gaps
  // depend on height alone, so they line up in all three and show the cotton.
  Paint print = Printed(Plain(kCotton), 0xFFD166, sun(2));
  print = Printed(print, 0xFF8C5A, sun(1.127f));
  print = Printed(print, 0xEF5A7E, sun(1.092f));
  AddCloth(g, tee, Sewn(print), 0x4A505E);
  AddBand(g, tee, tee.top, 0.012f, Rib(0xFF8C5A));
  AddCuffs(g, tee, 0.013f, Plain(0xFF8C5A));
}

void HolidayShirt(Garment& g) {
  constexpr Hex kCoral = 0xEE6F5B;
  const Cloth shirt =
      CutTop(g, {.hem = 0.835f, .ease = 0.014f, .sleeveLength = 0.17f, .neck = Neck::Vee});
  const Paint print = Leaves(kCoral, 0xFFF0D6, 0x1E7F74, TopGrain);
  AddCloth(g, shirt, Sewn(print));
  const Field placket = OnFront([](vec2 p) { return std::abs(p.x) - 0.011f; });
  AddPatch(g, shirt, placket, Plain(kCoral));
  AddCuffs(g, shirt, 0.02f, Plain(0xFFF0D6));
  AddCollar(g, CutTop(g, {}), Plain(0xFFF0D6), 0.05f, 0.006f, 0.026f);
  AddButtons(g, shirt, {0, 1.16f}, {0, 0.88f}, 4, kWhite, 0.0055f);
}

void Blazer(Garment& g) {
  constexpr Hex kWorsted = 0x34436B;
  // Ends at 0.98, above the default trouser waist of 0.93, so it has no waistband to clear.
  const Cloth shirt = CutTop(g, {.hem = 0.98f,
                                 .ease = 0.006f,
                                 .drape = 0.7f,
                                 .sleeve = Sleeve::Fitted,
                                 .lift = -0.002f,
                                 .overBottom = false});
  Cloth jacket = CutTop(
      g, {.hem = 0.815f, .ease = 0.011f, .drape = 0.7f, .sleeveLength = 0.395f, .lift = 0.005f});
  // A negative half gap closes the jacket. It is shut from 0.9 to 1.0, where both buttons sit, and
  // parts again above for the shirt and below towards the hem.
  Open(jacket, {{0.81f, 0.03f}, {0.9f, -0.002f}, {1.0f, -0.002f}, {1.15f, 0.034f}, {1.29f, 0.06f}});
  const Field square = OnFront([](vec2 p) {
    return Polygon(
        p, {{0.088f, 1.12f}, {0.124f, 1.123f}, {0.112f, 1.14f}, {0.104f, 1.13f}, {0.096f, 1.141f}});
  });
  const Field middleSeam = [](vec3 p) { return p.x; };
  AddCloth(g, jacket, Printed(Seamed(Sewn(Plain(kWorsted)), middleSeam), kWhite, square));
  AddShirtFront(g, shirt, jacket, Plain(kWhite));
  // The lapel, with an 18 mm notch at 1.214, is limited to the front; the 20 mm strip along the
  // neckline is not, so the collar passes behind the neck.
  const Field lapels = [=](vec3 p) {
    const float lapel = Polygon({std::abs(p.x), p.y}, {{0, 0.99f},
                                                       {0.092f, 1.2f},
                                                       {0.074f, 1.214f},
                                                       {0.092f, 1.232f},
                                                       {0.084f, 1.34f},
                                                       {0, 1.34f}});
    return std::min(std::max(lapel, -p.z), -jacket.top(p) - 0.02f);
  };
  AddPatch(g, jacket, lapels, Plain(0x2A3759), 0x4A5B88, 0.005f);
  const Field flaps = Paired([](vec2 p) {
    return RoundRect(p, {0.092f, 0.91f}, {0.03f, 0.011f}, 0.004f);
  });
  AddPatch(g, jacket, flaps, Plain(kWorsted));
  // Stands in for the shirt's cuffs: the shirt is added only by AddShirtFront, without its
  // sleeves.
  AddCuffs(g, jacket, 0.008f, Plain(kWhite));
  const Paint silk = Printed(Plain(0xB5344A), 0xF0C987,
                             [](vec3 p) { return std::abs(Repeat(p.y + p.x, 0.022f)) - 0.0016f; });
  // After mirroring, the slope from 0.019 at 1.08 to 0 at 1.0 becomes the tie's point.
  const Field tie = Paired([](vec2 p) {
    return Polygon(p, {{-0.1f, 1.28f},
                       {0.014f, 1.28f},
                       {0.007f, 1.245f},
                       {0.019f, 1.08f},
                       {0, 1.0f},
                       {-0.1f, 1.0f}});
  });
  // Laid on the shirt, not the jacket, so that the jacket's fronts pass over it and hide its tip
  // where they close.
  AddPatch(g, shirt, tie, silk, {}, 0.004f);
  AddCollar(g, CutTop(g, {.drape = 0.7f, .lift = 0.001f}), Plain(kWhite), 0.03f, 0.004f, 0.005f);
  AddButtons(g, jacket, {0, 0.985f}, {0, 0.93f}, 2, kBrass);
}

void NordicSweater(Garment& g) {
  constexpr Hex kWool = 0xB8403F;
  const Cloth knit = CutTop(g, {.hem = 0.835f, .ease = 0.015f, .sleeve = Sleeve::Gathered});
  // `row` is the distance from a middle line, so the pattern mirrors above and below it. Body
  // heights stay over 0.5, which leaves the line at -0.1 to the sleeves. Outwards come lozenges
  // reaching 16 mm, a line at 32 mm, a zigzag from 44 to 52 mm, and flecks beyond 66 mm.
  const Field pattern = [](vec3 p) {
    const vec2 at = TopGrain(p);
    const float row = std::abs(at.y - (at.y < 0.5f ? -0.1f : 1.14f));
    const float lozenge = std::abs((std::abs(Repeat(at.x, 0.05f)) + row - 0.016f) * 0.7f) - 0.0035f;
    const float zigzag = std::abs(row - 0.044f - std::abs(Repeat(at.x, 0.0167f))) - 0.0028f;
    // Odd columns shift by 15 mm, half the 30 mm repeat, so the flecks are staggered: x = 0.03 is
    // in column 1 and shifts, while column 2 shifts by a full repeat.
    const float flecks =
        glm::length(vec2(Repeat(at.x, 0.025f),
                         Repeat(row + std::floor(at.x / 0.025f + 0.5f) * 0.015f, 0.03f))) -
        0.0022f;
    return std::min(
        {lozenge, std::abs(row - 0.032f) - 0.002f, zigzag, std::max(flecks, 0.066f - row)});
  };
  AddCloth(g, knit, Sewn(Printed(Plain(kWool), 0xF8EEDD, pattern)));
  AddCuffs(g, knit, 0.034f, Rib(kWool));
  AddHemBand(g, knit, 0.034f, Rib(kWool));
  AddStandCollar(g, Ribbed(Plain(kWool), SkirtGrain, 0.028f), 0.024f, 0.012f);
}

// Row order within a gender counts: PlanSlot numbers by it, so inserting or moving a row renumbers
// those after it.
constexpr Style kTops[] = {
    {Gender::Female, "6_1", "Cable cardigan", Cardigan},
    {Gender::Female, "1_1", "Striped tee", BretonTee},
    {Gender::Female, "2_1", "Heart hoodie", HeartHoodie},
    {Gender::Female, "3_1", "Sailor blouse", SailorBlouse},
    {Gender::Female, "4_1", "Denim jacket", DenimJacket},
    {Gender::Female, "5_1", "Sleeveless knit", SleevelessKnit},
    {Gender::Male, "5_2", "Varsity jacket", VarsityJacket},
    {Gender::Male, "1_1", "Sunset tee", SunsetTee},
    {Gender::Male, "2_1", "Block hoodie", BlockHoodie},
    {Gender::Male, "3_1", "Holiday shirt", HolidayShirt},
    {Gender::Male, "4_1", "Blazer and tie", Blazer},
    {Gender::Male, "6_1", "Nordic sweater", NordicSweater},
};

}  // namespace

std::span<const Style> Tops() { return kTops; }

}  // namespace corvane::bake

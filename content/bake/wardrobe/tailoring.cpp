/*
 * Builds the cloth of garments as distance fields and adds the pieces cut from it. The Cut
 * functions return a Cloth, whose shell is a solid around the body and whose edge fields are
 * positive where cloth is removed; the Add functions trim that shell, or lift a patch off it, and
 * append the result to the garment. Cloth is copied into each piece, so Open must come before the
 * Add calls it should affect. The shells refer to the garment's body, so the garment must outlive
 * them.
 */
#include "bake/wardrobe/tailoring.h"

#include "bake/kit/paint.h"

namespace corvane::bake {
namespace {

// Wider than the ease of trousers and skirts, so that a top worn over them stays outside.
constexpr float kOverBottom = 0.018f;
constexpr float kBottomEase = 0.007f;
constexpr float kShoulderEase = 0.009f;

std::optional<vec3> Thread(std::optional<Hex> color) {
  return color ? std::optional(Rgb(*color)) : std::nullopt;
}

/// How far a sleeve stands off the arm, by distance from the shoulder.
std::vector<vec2> SleeveEase(const TopCut& cut) {
  // The points run by rising distance. Those counted back from `end` keep that order only if the
  // sleeve is long enough: a gathered one must pass kElbow by more than 0.085.
  const float end = cut.sleeveLength;
  switch (cut.sleeve) {
    case Sleeve::Loose:
      return {
          {0, kShoulderEase}, {0.13f, 0.013f}, {kElbow, 0.018f}, {0.29f, 0.014f}, {kWrist, 0.016f}};
    case Sleeve::Gathered:
      return {{0, kShoulderEase},     {0.12f, 0.014f},        {kElbow, 0.021f},
              {end - 0.085f, 0.023f}, {end - 0.055f, 0.019f}, {end - 0.034f, 0.007f},
              {end, 0.006f}};
    case Sleeve::Puffed:
      return {{-0.04f, kShoulderEase},
              {0.02f, 0.017f},
              {end - 0.05f, 0.022f},
              {end - 0.018f, 0.008f},
              {end, 0.007f}};
    case Sleeve::Bell:
      return {{0, kShoulderEase}, {0.12f, 0.012f}, {kElbow, 0.021f}, {kWrist, 0.046f}};
    default:
      return {{0, 0.008f}, {kWrist, 0.008f}};
  }
}

Field Neckline(Neck neck, float widen, float raise) {
  return [=](vec3 p) {
    // Lowering the point raises the opening.
    p.y -= raise;
    // Everything above 1.335 is also part of the opening, so no cloth is left over the hole.
    const float crew = std::min(
        Ellipsoid(p, {0, 1.348f, 0.008f}, vec3(0.076f, 0.088f, 0.086f) + widen), 1.335f - p.y);
    switch (neck) {
      case Neck::Scoop:
        return -Blend(crew, Ellipsoid(p, {0, 1.31f, 0.04f}, vec3(0.08f, 0.088f, 0.11f)), 0.02f);
      case Neck::Vee:
        // 0.5 and 0.87 are the sine and cosine of 30 degrees, so the slanted edges keep true
        // distances. They meet at 1.185, and 100 mm higher the vee is about 57 mm wide to each
        // side. The -p.z limits it to the front.
        return -Blend(crew, std::max((1.185f - p.y) * 0.5f + std::abs(p.x) * 0.87f, -p.z), 0.015f);
      case Neck::Bandeau:
        // A level edge, with a rise of up to 18 mm on each side of the front.
        return p.y - 1.165f - 0.018f * Ramp(0, 0.06f, p.z) * Bump(std::abs(p.x) - 0.05f, 0.07f);
      default:
        return -crew;
    }
  };
}

/// From -1 in a valley to 1 on a ridge.
float FoldWave(vec3 p, int folds) {
  const float angle = std::atan2(p.x, p.z * 1.25f);
  // Both waves make whole turns round the body, so they meet at the back without a step. Above 16
  // folds they are even, like pleats.
  const float uneven = folds > 16 ? 0 : 0.9f * std::sin(3 * angle + 1);
  return std::cos(angle * folds + uneven);
}

float FoldGrowth(float y, const SkirtCut& cut) {
  const float start = cut.full ? cut.waist : 0.88f;
  // Grows from 0 where the folds start to 1 at the hem: with a start of 0.88 and a hem of 0.48, a
  // height of 0.68 gives 0.5. The hem must lie below the start.
  return std::clamp((start - y) / (start - cut.hem), 0.0f, 1.0f);
}

}  // namespace

Cloth CutTop(const Garment& garment, const TopCut& cut) {
  const Anatomy& body = garment.body;
  const float low = cut.overBottom ? kOverBottom : cut.ease;
  const float blouse = cut.sleeve == Sleeve::Gathered ? 0.007f : 0;
  const auto trunkEase = [=](float y) {
    // The ease passes from `low` to the cut's own value between 0.975 and 1.03, then to that of
    // the shoulder by 1.26.
    const float ease = glm::mix(glm::mix(low, cut.ease, Ramp(0.975f, 1.03f, y)), kShoulderEase,
                                Ramp(1.15f, 1.26f, y));
    // A gathered top swells by up to 7 mm, but not in the last 25 mm above the hem, so the cloth
    // hangs over a snug edge.
    return ease + blouse * Ramp(cut.hem + 0.025f, cut.hem + 0.055f, y) * Ramp(1.12f, 0.98f, y);
  };
  Cloth cloth;
  // The sleeve's curve is built once here and not at every point sampled.
  cloth.shell = [=, &body, sleeveEase = SleeveEase(cut)](vec3 p) {
    const float trunk = body.Trunk(p, cut.drape) - trunkEase(p.y);
    const float sleeve = body.Arm(p) - Curve(FromShoulder(p).x, sleeveEase);
    return (cut.sleeve == Sleeve::None ? trunk : Blend(trunk, sleeve, ShoulderFillet(p))) -
           cut.lift;
  };
  // A lifted layer gets a wider neck: a lift of 5 mm widens it by 2 + 9 = 11 mm.
  cloth.top = Neckline(cut.neck, 0.002f + cut.lift * 1.8f, body.Female() ? 0 : 0.008f);
  cloth.hem = [=](vec3 p) {
    // The second term is negative on a sleeve, so the hem doesn't trim an arm that hangs below it.
    // That exemption weakens from 0.2 under the hem.
    return std::min(cut.hem - p.y, -SleeveSide(p) + std::max(cut.hem - p.y - 0.2f, 0.0f));
  };
  cloth.cuff = [=](vec3 p) {
    // Cuts only beyond the sleeve's length and on the sleeve itself. Without sleeves an armhole is
    // cut instead, and a bandeau, which ends below it, needs none.
    if (cut.sleeve != Sleeve::None)
      return std::min(FromShoulder(p).x - cut.sleeveLength, SleeveSide(p));
    return cut.neck == Neck::Bandeau
               ? -1
               : -Ellipsoid(LeftSide(p), {0.15f, 1.225f, -0.01f}, {0.056f, 0.095f, 0.085f});
  };
  return cloth;
}

Cloth CutTrousers(const Garment& garment, const TrouserCut& cut) {
  const auto ring = [](float y, float radius, float x) {
    // The leg reaches further back than forward: a radius of 0.075 gives 77 mm ahead and 91 mm
    // behind.
    return Loft::Ring{y, radius, radius * 1.08f - 0.004f, -radius * 1.08f - 0.01f, x};
  };
  const Loft leg({ring(0.84f, 0.056f, 0.066f), ring(0.70f, 0.075f, 0.082f),
                  ring(0.44f, cut.kneeRadius, 0.09f), ring(0.12f, cut.hemRadius, 0.1f)});
  Cloth cloth;
  cloth.shell = [=, &body = garment.body](vec3 p) {
    // Adding to the field draws the cloth in, by 22 mm from 30 mm above the hem down.
    const float gather = cut.gathered ? 0.022f * Ramp(cut.hem + 0.075f, cut.hem + 0.03f, p.y) : 0;
    const float ease = kBottomEase + 0.006f * Ramp(0.6f, 0.45f, p.y);
    // The legs end at 0.82, where the hips take over; LeftSide lets one leg serve for both.
    return Blend(body.Hips(p) - ease, Overlap(leg(LeftSide(p)) + gather, p.y - 0.82f, 0.05f),
                 0.012f);
  };
  cloth.top = [=](vec3 p) { return p.y - cut.waist; };
  cloth.hem = [=](vec3 p) { return cut.hem - p.y; };
  return cloth;
}

Cloth CutSkirt(Garment& garment, const SkirtCut& cut) {
  // Sew hangs spring chains on any garment with this set, which is why the garment can't be const
  // here.
  garment.skirtHem = cut.hem;
  const auto ring = [](float y, float halfWidth) {
    return Loft::Ring{y, halfWidth, halfWidth * 0.86f - 0.036f, -halfWidth * 0.86f + 0.018f};
  };
  const float hip = cut.full ? 0.165f : 0.152f;
  const float middle = glm::mix(hip, cut.hemHalfWidth, 0.58f);
  // The last ring is 20 mm below the hem, so the edge comes from the cut and not from the solid's
  // closed end.
  const Loft bell({ring(0.99f, 0.078f), ring(0.91f, cut.full ? 0.135f : 0.112f), ring(0.84f, hip),
                   ring((0.84f + cut.hem) / 2, middle), ring(cut.hem - 0.02f, cut.hemHalfWidth)});
  Cloth cloth;
  cloth.shell = [=, &body = garment.body](vec3 p) {
    // The wave runs from -0.5 to 1.5, so folds go mostly outwards: a depth of 10 mm pushes out 15
    // but in just 5, away from the legs.
    const float folds = cut.foldDepth * FoldGrowth(p.y, cut) * (FoldWave(p, cut.folds) + 0.5f);
    return Blend(body.Trunk(p, 0) - kBottomEase, bell(p) - folds, 0.015f) * 0.85f;
  };
  cloth.top = [=](vec3 p) { return p.y - cut.waist; };
  cloth.hem = [=](vec3 p) { return cut.hem - p.y; };
  return cloth;
}

void Open(Cloth& cloth, std::vector<vec2> halfGap) {
  cloth.front = [halfGap = std::move(halfGap)](vec3 p) {
    // The gap is open where x is within half its width at that height, and stops just behind z = 0
    // so the back stays whole.
    return std::min(Curve(p.y, halfGap) - std::abs(p.x), p.z + 0.005f);
  };
}

Field OnFront(std::function<float(vec2)> outline) {
  return [outline = std::move(outline)](vec3 p) { return std::max(outline(vec2(p)), -p.z); };
}

Field OnBack(std::function<float(vec2)> outline) {
  return [outline = std::move(outline)](vec3 p) {
    // x is flipped so that the outline reads the right way round from behind.
    return std::max(outline({-p.x, p.y}), p.z + 0.02f);
  };
}

Paint Folded(Paint base, const SkirtCut& cut) {
  return [=](vec3 p) {
    // Uses the same wave as the shell, so the shade falls in its valleys; the paint must get the
    // same cut as CutSkirt did.
    const float valley = Ramp(cut.folds > 16 ? -0.55f : 0.2f, -1, FoldWave(p, cut.folds));
    const vec3 color = base(p);
    return color *
           glm::mix(vec3(1), 0.62f + 0.22f * color, valley * Ramp(0, 0.3f, FoldGrowth(p.y, cut)));
  };
}

void AddCloth(Garment& garment, const Cloth& cloth, Paint paint, std::optional<Hex> stitch) {
  const Field cut = [=](vec3 p) { return cloth.Cut(p); };
  garment.Add({cloth.shell, cut, std::move(paint), 0.006f, Thread(stitch), 0.005f});
}

void AddShirtFront(Garment& garment, const Cloth& shirt, const Cloth& jacket, Paint paint) {
  const Field cut = [=](vec3 p) {
    // Keeps just what a jacket leaves visible: a strip down the front, 30 mm round the neck, and
    // the part from 12 mm above the jacket's hem down. Cloth hidden beneath would cost triangles
    // and could poke through.
    const float showing = std::min({std::max(std::abs(p.x) - 0.078f, -p.z), -shirt.top(p) - 0.03f,
                                    std::max(-jacket.hem(p) - 0.012f, SleeveSide(p))});
    return std::max(shirt.Cut(p), showing);
  };
  garment.Add({shirt.shell, cut, std::move(paint), 0.005f, {}, 0.004f});
}

void AddPatch(Garment& garment, const Cloth& cloth, Field outline, Paint paint,
              std::optional<Hex> stitch, float lift) {
  const Field shape = [=](vec3 p) { return cloth.shell(p) - lift; };
  // The patch may pass the cloth's own edge by 2 mm, to cover it. Its edge turns in 3 mm deeper
  // than the lift, so no gap shows beneath it.
  const Field cut = [=](vec3 p) { return std::max(cloth.Cut(p) - 0.002f, outline(p)); };
  garment.Add({shape, cut, std::move(paint), lift + 0.003f, Thread(stitch)});
}

void AddBand(Garment& garment, const Cloth& cloth, Field edge, float width, Paint paint,
             std::optional<Hex> stitch) {
  // `edge` is negative inside the cloth, so this keeps the strip within `width` of its zero.
  const Field band = [=](vec3 p) { return -edge(p) - width; };
  AddPatch(garment, cloth, band, std::move(paint), stitch);
}

void AddCuffs(Garment& garment, const Cloth& cloth, float width, Paint paint) {
  const Field cuffs = [=](vec3 p) { return std::max(-cloth.cuff(p) - width, -SleeveSide(p)); };
  AddPatch(garment, cloth, cuffs, std::move(paint));
}

void AddHemBand(Garment& garment, const Cloth& cloth, float width, Paint paint) {
  // Sleeves are left out, because the hem's field also has values there that would print a band on
  // them.
  const Field band = [=](vec3 p) { return std::max(-cloth.hem(p) - width, SleeveSide(p)); };
  AddPatch(garment, cloth, band, std::move(paint));
}

void AddSolid(Garment& garment, Field shape, Paint paint, float cell) {
  // A solid has no cut and so no open edge, hence a thickness of 0.
  garment.Add({std::move(shape), {}, std::move(paint), 0, {}, cell});
}

vec3 FrontPoint(const Cloth& cloth, vec2 at) {
  return Cast(cloth.shell, vec3(at, 0.3f), {0, 0, -1});
}

void AddButtons(Garment& garment, const Cloth& cloth, vec2 first, vec2 last, int count, Hex color,
                float radius) {
  for (int i = 0; i < count; ++i) {
    // Spaces the buttons evenly with both ends included; the lower limit of 1 puts a single button
    // at `first` instead of dividing by zero.
    const vec3 seat = FrontPoint(cloth, glm::mix(first, last, i / std::max(count - 1.0f, 1.0f)));
    const vec3 centre = seat + Normal(cloth.shell, seat) * 0.004f;
    const Field button = [=](vec3 p) { return Ellipsoid(p, centre, vec3(1, 1, 0.6f) * radius); };
    AddSolid(garment, button, Plain(color), 0.0015f);
    garment.pieces.back().emphasis = 1.8f;
  }
}

void AddDrawstrings(Garment& garment, const Cloth& cloth, vec2 from, float length, Hex color) {
  std::vector<vec3> path;
  for (const float t : {0.0f, 0.33f, 0.66f, 1.0f}) {
    // Each point is found on the cloth, so the cord follows its swell, and is then moved 5 mm
    // forward to lie on top.
    path.push_back(FrontPoint(cloth, from + vec2(0.006f * t, -length * t)) + vec3(0, 0, 0.005f));
  }
  const Field cords = [=](vec3 p) {
    // A thicker end, 8 mm long, finishes the cord.
    float d = Taper(LeftSide(p), path.back(), path.back() - vec3(0, 0.008f, 0), 0.0048f, 0.0042f);
    for (size_t i = 1; i < path.size(); ++i)
      d = std::min(d, Taper(LeftSide(p), path[i - 1], path[i], 0.003f, 0.003f));
    return d;
  };
  AddSolid(garment, cords, Plain(color), 0.0015f);
}

void AddBow(Garment& garment, vec3 knot, float size, Hex color) {
  const float out = knot.z > 0 ? 1 : -1;
  const Field shape = [=](vec3 p) {
    // Works in units of `size`, on one mirrored half, and flips depth for a knot behind so that
    // the bow faces outwards. The result is multiplied by `size` to give metres again.
    const vec3 q = LeftSide(p - knot) * vec3(1, 1, out) / size;
    const auto ribbon = [](float outline, float depth) {
      return Overlap(outline - 0.1f, std::abs(depth) - 0.14f, 0.3f);
    };
    const float loop =
        ribbon(Polygon(vec2(q), {{0.05f, 0}, {0.9f, 0.42f}, {0.95f, -0.3f}}), q.z + 0.08f * q.x);
    const float tail = ribbon(Polygon(vec2(q), {{0, 0}, {0.62f, -1.0f}, {0.28f, -1.2f}}),
                              q.z + 0.1f + 0.28f * q.y);
    return std::min({loop, tail, Sphere(q, {0, 0, 0.04f}, 0.24f)}) * size;
  };
  const Field crease = [=](vec3 p) {
    return Stroke(vec2(LeftSide(p - knot)), {0.24f * size, 0}, {0.55f * size, 0.03f * size});
  };
  AddSolid(garment, shape, Seamed(Plain(color), crease), size / 18);
}

void AddCollar(Garment& garment, const Cloth& cloth, Paint paint, float width, float rounding,
               float gap) {
  const float height = garment.body.Female() ? 1.32f : 1.334f;
  const Field shape = [=](vec3 p) {
    return Blend(
        cloth.shell(p) - 0.0065f,
        Taper(p, {0, 1.25f, kNeckZ}, {0, 1.4f, kNeckZ}, 0.064f + gap / 3, 0.052f + gap / 3), 0.04f);
  };
  const Field cut = [=](vec3 p) {
    // The upper edge slopes down towards the front: at z = 0.085 it is 50 mm under `height`.
    const float top = (p.y - height + 0.5f * (std::max(p.z, -0.035f) + 0.015f)) * 0.9f;
    const float rim = -cloth.top(p) - width * glm::mix(0.6f, 1.0f, Ramp(-0.02f, 0.06f, p.z));
    // The front gap widens downwards by 0.55 of the drop on each side, and `rounding` softens the
    // points where it meets the lower edge.
    const float parting = std::min(
        (gap + std::max(height - 0.04f - p.y, 0.0f) * 0.55f + 0.002f - std::abs(p.x)) * 0.87f, p.z);
    return std::max(top, Overlap(rim, parting, rounding));
  };
  garment.Add({shape, cut, std::move(paint), 0.007f, {}, 0.002f});
}

void AddStandCollar(Garment& garment, Paint paint, float height, float thickness) {
  const float radius = (garment.body.Female() ? 0.048f : 0.054f) + thickness;
  const vec3 base(0, garment.body.Female() ? 1.292f : 1.303f, kNeckZ - 0.001f);
  const Field collar = [=](vec3 p) {
    const vec3 q = Turn(-14, {1, 0, 0}) * (p - base);
    // Clamping q.y measures to an upright wall with round rims. The 0.12 narrows it towards the
    // top, by 6 mm over a height of 50 mm.
    return glm::length(vec2(glm::length(vec2(q.x, q.z)) - radius + 0.12f * q.y,
                            q.y - std::clamp(q.y, 0.0f, height))) -
           thickness;
  };
  AddSolid(garment, collar, std::move(paint));
}

void AddHood(Garment& garment, Paint paint) {
  const float broad = garment.body.Female() ? 0 : 0.01f;
  const Field shape = [=](vec3 p) {
    const vec3 q = p - vec3(0, 0.004f + broad * 1.8f, -broad * 0.2f);
    // The roll is thickest behind, at 31 mm, and thins to 16 mm in front; the pouch hangs from it
    // down the back, and the carving hollows it out behind the neck.
    const float roll = Torus(q, {0, 1.288f, -0.014f}, glm::normalize(vec3(0, 1, 0.36f)),
                             0.079f + broad, glm::mix(0.031f, 0.016f, Ramp(-0.05f, 0.085f, q.z)));
    const float pouch = Ellipsoid(q, {0, 1.235f, -0.095f - broad}, {0.085f, 0.078f, 0.036f});
    return Carve(Blend(roll, pouch, 0.04f),
                 Ellipsoid(q, {0, 1.335f, -0.06f}, {0.05f, 0.05f, 0.045f}), 0.02f);
  };
  const Field middleSeam = [](vec3 p) { return p.x; };
  AddSolid(garment, shape, Seamed(std::move(paint), middleSeam), 0.004f);
}

}  // namespace corvane::bake

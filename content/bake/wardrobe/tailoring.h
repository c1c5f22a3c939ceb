#pragma once

// The cuts and trimmings that garments are made of. Heights are in the rest pose. Bottoms stay
// within 11 mm of the hips and tops stand 18 mm off them, so any top goes over any bottom.

#include "bake/wardrobe/fabrics.h"

namespace corvane::bake {

/// A surface round the body and its edges; each edge is positive beyond the cloth.
struct Cloth {
  Field shell;
  /// The neckline, or the waist of a bottom.
  Field top;
  Field hem;
  /// The ends of the sleeves, or the armholes.
  Field cuff = [](vec3) { return -1.0f; };
  /// The opening of a jacket.
  Field front = [](vec3) { return -1.0f; };

  float Cut(vec3 p) const { return std::max({top(p), hem(p), cuff(p), front(p)}); }
};

enum class Sleeve { None, Fitted, Loose, Gathered, Puffed, Bell };
enum class Neck { Crew, Scoop, Vee, Bandeau };

struct TopCut {
  float hem = 0.85f;
  /// How far it stands off the chest.
  float ease = 0.014f;
  /// From 0, following the waist, to 1, hanging straight.
  float drape = 1;
  Sleeve sleeve = Sleeve::Loose;
  /// From the shoulder.
  float sleeveLength = 0.405f;
  Neck neck = Neck::Crew;
  /// Lifts it over a layer beneath.
  float lift = 0;
  /// The top of a dress need not clear a waistband.
  bool overBottom = true;
};

struct TrouserCut {
  float waist = 0.93f;
  float hem = 0.125f;
  float kneeRadius = 0.06f;
  float hemRadius = 0.054f;
  /// Drawn in at the ankle.
  bool gathered = false;
};

struct SkirtCut {
  float waist = 0.97f;
  float hem = 0.6f;
  float hemHalfWidth = 0.22f;
  int folds = 12;
  /// At the hem.
  float foldDepth = 0.01f;
  /// Full from the waist, which only a dress can be; otherwise close over the hips.
  bool full = false;
};

Cloth CutTop(const Garment& garment, const TopCut& cut);
Cloth CutTrousers(const Garment& garment, const TrouserCut& cut);
/// Also makes the garment swing.
Cloth CutSkirt(Garment& garment, const SkirtCut& cut);

/// Opens `cloth` down the front, `halfGap` (x: height, y: half the gap) to each side.
void Open(Cloth& cloth, std::vector<vec2> halfGap);

/// Limits a flat outline, seen from the front, to the front or to the back of the body.
Field OnFront(std::function<float(vec2)> outline);
Field OnBack(std::function<float(vec2)> outline);

/// `base` with the valleys of the skirt's folds in shade.
Paint Folded(Paint base, const SkirtCut& cut);

/// The main piece.
void AddCloth(Garment& garment, const Cloth& cloth, Paint paint, std::optional<Hex> stitch = {});
/// What shows of a shirt in the opening of `jacket`, and below it.
void AddShirtFront(Garment& garment, const Cloth& shirt, const Cloth& jacket, Paint paint);

/// A piece lying `lift` above the cloth, where `outline` is negative.
void AddPatch(Garment& garment, const Cloth& cloth, Field outline, Paint paint,
              std::optional<Hex> stitch = {}, float lift = 0.0035f);
/// A patch along the inside of one of the cloth's edges.
void AddBand(Garment& garment, const Cloth& cloth, Field edge, float width, Paint paint,
             std::optional<Hex> stitch = {});
void AddCuffs(Garment& garment, const Cloth& cloth, float width, Paint paint);
void AddHemBand(Garment& garment, const Cloth& cloth, float width, Paint paint);

void AddSolid(Garment& garment, Field shape, Paint paint, float cell = 0.002f);
/// The point of the cloth at `at`, seen from the front.
vec3 FrontPoint(const Cloth& cloth, vec2 at);
/// `count` buttons in a line, as seen from the front, on a placket or the like.
void AddButtons(Garment& garment, const Cloth& cloth, vec2 first, vec2 last, int count, Hex color,
                float radius = 0.0065f);
/// A pair of drawstrings hanging from `from` and from its mirror image.
void AddDrawstrings(Garment& garment, const Cloth& cloth, vec2 from, float length, Hex color);
/// `size` is the length of a loop.
void AddBow(Garment& garment, vec3 knot, float size, Hex color);

/// A turned-down collar, `width` deep; `rounding` softens its points.
void AddCollar(Garment& garment, const Cloth& cloth, Paint paint, float width, float rounding,
               float gap = 0);
/// A collar that stands `height` up the neck.
void AddStandCollar(Garment& garment, Paint paint, float height, float thickness);
/// A hood, lying down.
void AddHood(Garment& garment, Paint paint);

}  // namespace corvane::bake

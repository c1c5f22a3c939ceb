/*
 * Turns positions on the body into cloth colours. A grain flattens a position to pattern
 * coordinates, x across and y along; a pattern repeats in those, measures a distance and lets Fill
 * blend its colour in. Paints are closures that copy what they wrap, so they nest and keep no
 * state between calls. On sleeves y falls from about 0 downwards, which Creased and Striped use to
 * tell them from the trunk.
 */
#include "bake/wardrobe/fabrics.h"

#include "bake/kit/paint.h"

namespace corvane::bake {
namespace {

/// How much of a texel lies inside an outline `distance` away.
float Fill(float distance) { return Ramp(0.0009f, -0.0009f, distance); }

float Line(float distance, float width) { return Fill(std::abs(distance) - width / 2); }

vec2 Rotated(vec2 p, float angle) {
  return {p.x * std::cos(angle) - p.y * std::sin(angle),
          p.x * std::sin(angle) + p.y * std::cos(angle)};
}

/// Darker below 1, and richer as it darkens, as dyed cloth is.
vec3 Shaded(vec3 color, float light) { return color * (light + (1 - light) * 0.45f * color); }

/// A repeat in staggered rows.
struct Tile {
  vec2 offset;
  float random;
};

// Each row is shifted half a pitch against the next. At pitch 0.04 the point (0.01, 0.05) lies in
// row 1, 0.01 above its centre line. The random value comes from whole row and column numbers, so
// it is the same all over a tile.
Tile TileAt(vec2 p, float pitch) {
  const float row = std::floor(p.y / pitch + 0.5f);
  const float across = p.x + row * pitch / 2;
  return {{Repeat(across, pitch), p.y - row * pitch}, Hash(std::floor(across / pitch + 0.5f), row)};
}

/// Front and back are cut apart, as real panels are, and meet at the sides.
float AcrossPanel(float x, float z) { return std::atan2(x, std::abs(z)) * glm::length(vec2(x, z)); }

}  // namespace

// Above 0 where both terms are, out on the sleeve, and negative on the trunk. The zero between
// them is where Seamed draws the armhole.
float SleeveSide(vec3 p) { return std::min(PastArmpit(p), std::abs(p.x) - 0.134f); }

vec2 TopGrain(vec3 p) {
  if (SleeveSide(p) < 0) return {AcrossPanel(p.x, p.z * 1.3f) * 0.85f, p.y};
  const vec3 q = FromShoulder(p);
  return {std::atan2(q.z, q.y) * 0.055f, -q.x};
}

vec2 LegGrain(vec3 p) { return {AcrossPanel(std::abs(p.x) - 0.085f, p.z + 0.005f), p.y}; }

// A full turn spans 1.06 at every height, so a pattern widens with the bell instead of gaining
// repeats towards the hem.
vec2 SkirtGrain(vec3 p) { return {std::atan2(p.x, p.z * 1.25f) * 0.53f / kPi, p.y}; }

Paint Plain(Hex color) {
  return [rgb = Rgb(color)](vec3) { return rgb; };
}

Paint Printed(Paint base, Hex color, Field outline) {
  return [=](vec3 p) { return glm::mix(base(p), Rgb(color), Fill(outline(p))); };
}

Paint Seamed(Paint base, Field line) {
  return [=](vec3 p) {
    const float distance = line(p);
    return Shaded(base(p), 1 - 0.22f * Bump(distance, 0.002f) - 0.1f * Bump(distance, 0.008f));
  };
}

Paint Creased(Paint base, Grain grain) {
  return [=](vec3 p) {
    const vec2 at = grain(p);
    const float gather = at.y < 0.03f
                             ? Bump(at.y + kElbow, 0.08f) + 0.7f * Bump(at.y + 0.37f, 0.06f) +
                                   0.6f * Bump(at.y + 0.05f, 0.06f)
                             : 0.7f * Bump(at.y - 0.95f, 0.12f) * Ramp(0.02f, 0.1f, std::abs(p.x)) +
                                   0.7f * Bump(at.y - 0.72f, 0.07f) + Bump(at.y - 0.44f, 0.08f) +
                                   Bump(at.y - 0.18f, 0.08f);
    if (gather == 0) return base(p);
    const float slant = at.y + 0.3f * std::abs(at.x) + 0.012f * Noise(p * 22.0f);
    // The noise changes about four times faster along the slant than across the cloth, which draws
    // long folds. The third coordinate differs by side, so the mirrored legs do not crease alike.
    const float fold = Noise({at.x * 14, slant * 58, p.x > 0 ? 3.5f : 7.5f});
    return Shaded(base(p),
                  1 - gather * (0.26f * Ramp(0.05f, 0.8f, fold) - 0.07f * Ramp(0, -0.7f, fold)));
  };
}

Paint Ribbed(Paint base, Grain grain, float pitch) {
  return [=](vec3 p) {
    return Shaded(base(p), 1 - 0.2f * Bump(Repeat(grain(p).x, pitch), pitch * 0.4f));
  };
}

Paint CableKnit(Hex color) {
  return [=](vec3 p) {
    const vec2 at = TopGrain(p);
    const float across = Repeat(at.x, 0.046f);
    const float twist = Bump(Repeat(at.y + std::abs(across) * 1.3f, 0.017f), 0.0042f) *
                        Ramp(0.015f, 0.012f, std::abs(across));
    const float furrow = Bump(std::abs(across) - 0.015f, 0.0035f) + 0.6f * Bump(across, 0.002f);
    // Takes the larger of the two and not their sum, so crossings are not doubly dark.
    return Shaded(Rgb(color), 1.02f - 0.2f * std::max(twist, furrow));
  };
}

Paint Denim(Hex color, Grain grain) {
  return Creased(
      [=](vec3 p) {
        const vec2 at = grain(p);
        const float slub = std::round(2 * Noise({at.x * 420, at.y * 45, 0.5f})) / 2;
        // Grain is a plain function and can be compared: the worn patch at a height of 0.54
        // belongs to legs alone.
        const float faded = grain == LegGrain ? Bump(at.x, 0.06f) * Bump(at.y - 0.54f, 0.3f) : 0;
        return glm::mix(Rgb(color), vec3(0.86f, 0.91f, 0.97f),
                        0.03f + 0.025f * slub + 0.2f * faded);
      },
      grain);
}

Paint Striped(Hex ground, Hex stripe, float pitch, float width) {
  return [=](vec3 p) {
    const float along = TopGrain(p).y;
    // Leaves the shoulders without stripes. The second range is the top 0.012 of the sleeve, whose
    // y starts near 0 and falls.
    const bool yoke = along > 1.225f || (along < 0.5f && along > -0.012f);
    return glm::mix(Rgb(ground), Rgb(stripe), yoke ? 0 : Line(Repeat(along, pitch), width));
  };
}

Paint Tartan(Hex ground, Hex bar, Hex thread, Grain grain) {
  return [=](vec3 p) {
    // Sixteen repeats make 1.059, close to the 1.06 round a skirt, so the bars meet at the back.
    constexpr float kSett = 0.0662f;
    vec3 color = Rgb(ground);
    for (const float at : {grain(p).x, grain(p).y})
      color = glm::mix(color, Rgb(bar), 0.5f * Line(Repeat(at, kSett), 0.024f));
    for (const float at : {grain(p).x, grain(p).y}) {
      color = glm::mix(color, Rgb(thread), 0.7f * Line(Repeat(at + kSett / 2, kSett), 0.0026f));
    }
    return color;
  };
}

Paint Dotted(Hex ground, Hex dot, Grain grain) {
  return Printed(Plain(ground), dot,
                 [=](vec3 p) { return glm::length(TileAt(grain(p), 0.036f).offset) - 0.0062f; });
}

Paint Daisies(Hex ground, Hex petal, Hex heart, Grain grain) {
  return [=](vec3 p) {
    const auto [offset, random] = TileAt(grain(p), 0.058f);
    // Shifts by up to 0.007 each way. With the largest radius of 0.017 that makes 0.024, inside
    // the half tile of 0.029, so no flower is cut off.
    const vec2 at = offset + 0.014f * (vec2(random, std::fmod(random * 7, 1.0f)) - 0.5f);
    const float size = random < 0.35f ? 0.009f : 0.017f;
    // The absolute cosine of three times the angle peaks six times in a turn, hence six petals,
    // reaching from half of `size` to all of it.
    const float petals =
        size *
        (0.5f + 0.5f * std::sqrt(std::abs(std::cos(3 * std::atan2(at.y, at.x) + random * 9))));
    const vec3 color = glm::mix(Rgb(ground), Rgb(petal), Fill(glm::length(at) - petals));
    return glm::mix(color, Rgb(heart), Fill(glm::length(at) - size * 0.28f));
  };
}

Paint Leaves(Hex ground, Hex leaf, Hex otherLeaf, Grain grain) {
  return [=](vec3 p) {
    vec3 color = Rgb(ground);
    for (const int layer : {0, 1}) {
      const auto [offset, random] =
          TileAt(grain(p) + vec2(0.036f, 0.04f) * static_cast<float>(layer), 0.078f);
      const vec2 at = Rotated(offset, random * 6 + layer);
      // Two circles of radius 0.044 overlap in a lens 0.032 wide and 0.068 long, which fits the
      // tile of 0.078 at any turn.
      const float blade = glm::length(vec2(std::abs(at.x) + 0.028f, at.y)) - 0.044f;
      const float veins =
          std::max(Line(at.x, 0.0014f), Line(Repeat(at.y - std::abs(at.x), 0.011f), 0.0016f));
      color =
          glm::mix(color, Rgb(layer == 0 ? leaf : otherLeaf), Fill(blade) * (1 - 0.75f * veins));
    }
    return color;
  };
}

Paint Waves(Hex ground, Hex crest, Grain grain) {
  return [=](vec3 p) {
    constexpr float kRadius = 0.033f;
    const vec2 at = grain(p);
    // Each row of arches overlaps the one above it.
    for (float row = std::floor(at.y / kRadius * 2) - 1;; ++row) {
      // Rows are tried upwards from the lowest that can reach the point, so the lower arch wins.
      // The second test ends the search at the first row centred above the point.
      const float distance =
          glm::length(vec2(Repeat(at.x + row * kRadius, 2 * kRadius), at.y - row * kRadius / 2));
      if (distance < kRadius + 0.001f || row * kRadius / 2 > at.y) {
        return glm::mix(Rgb(ground), Rgb(crest),
                        Line(Repeat(distance + 0.001f, kRadius / 3), 0.0016f));
      }
    }
  };
}

Paint Starry(Paint sky, Hex star, Grain grain) {
  return Printed(std::move(sky), star, [=](vec3 p) {
    const auto [offset, random] = TileAt(grain(p), 0.04f);
    const vec2 at =
        offset + 0.02f * (vec2(std::fmod(random * 13, 1.0f), std::fmod(random * 7, 1.0f)) - 0.5f);
    // Star works in units of its tip's radius, so the position is divided by 0.008 and the
    // distance multiplied back.
    return random < 0.25f ? Star(at / 0.008f) * 0.008f : glm::length(at) - 0.0022f * random;
  });
}

Paint Embroidered(Hex ground, Hex thread, Field edge, float width) {
  return Printed(Plain(ground), thread, [=](vec3 p) {
    const float across = std::abs(edge(p) + width / 2);
    const vec2 at = TopGrain(p);
    // Where the edge runs upright, a step of 0.002 up changes the distance by less than half of
    // that, and the lozenges then repeat along the height.
    const bool upright = std::abs(edge(p + vec3(0, 0.002f, 0)) - edge(p)) < 0.001f;
    const float lozenge =
        (across + std::abs(Repeat(upright ? p.y : at.x, width * 0.62f)) - width * 0.22f) * 0.7f;
    // The min joins the lozenge's outline to a border on both sides: at width 0.04, thread covers
    // all beyond 0.0136 from the middle.
    return std::min(std::abs(lozenge + width * 0.03f) - width * 0.045f, width * 0.34f - across);
  });
}

float Heart(vec2 p) {
  p.x = std::abs(p.x);
  return std::min(glm::distance(p, {0.45f, 0.35f}) - 0.54f,
                  Polygon(p, {{-0.84f, -0.02f}, {0, 0.4f}, {0.84f, -0.02f}, {0, -0.9f}}));
}

float Star(vec2 p) {
  const float angle = std::abs(Repeat(std::atan2(p.x, p.y), 2 * kPi / 5));
  // Folding the angle leaves half of one point, bounded by a single straight edge through the tip
  // at (0, 1). The notches come out at about half the tip's radius.
  return glm::dot(glm::length(p) * vec2(std::sin(angle), std::cos(angle)) - vec2(0, 1),
                  vec2(0.9f, 0.44f));
}

}  // namespace corvane::bake

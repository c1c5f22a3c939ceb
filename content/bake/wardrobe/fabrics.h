#pragma once

// Weaves and prints. Colours are sRGB, written 0xRRGGBB.

#include <cstdint>

#include "bake/wardrobe/garment.h"

namespace corvane::bake {

using Hex = uint32_t;

/// Lays the cloth flat: metres across its grain, and up along it.
using Grain = vec2 (*)(vec3);

/// Positive on a sleeve, negative on the rest of a top; 0 along the seam between them.
float SleeveSide(vec3 p);

vec2 TopGrain(vec3 p);
vec2 LegGrain(vec3 p);
vec2 SkirtGrain(vec3 p);

Paint Plain(Hex color);

/// `base` with `color` printed where `outline` is negative.
Paint Printed(Paint base, Hex color, Field outline);

/// `base` with a seam sunk along the zero of `line`.
Paint Seamed(Paint base, Field line);

/// `base` with the soft creases that gather at elbows, waist, knees and ankles.
Paint Creased(Paint base, Grain grain);

Paint Ribbed(Paint base, Grain grain, float pitch = 0.008f);
Paint CableKnit(Hex color);
Paint Denim(Hex color, Grain grain);
Paint Striped(Hex ground, Hex stripe, float pitch, float width);
Paint Tartan(Hex ground, Hex bar, Hex thread, Grain grain);
Paint Dotted(Hex ground, Hex dot, Grain grain);
Paint Daisies(Hex ground, Hex petal, Hex heart, Grain grain);
Paint Leaves(Hex ground, Hex leaf, Hex otherLeaf, Grain grain);
Paint Waves(Hex ground, Hex crest, Grain grain);
Paint Starry(Paint sky, Hex star, Grain grain);

/// Braid with a row of lozenges, `width` wide, inside the zero of `edge`.
Paint Embroidered(Hex ground, Hex thread, Field edge, float width);

// Motifs about 1 in radius, for prints.
float Heart(vec2 p);
float Star(vec2 p);

}  // namespace corvane::bake

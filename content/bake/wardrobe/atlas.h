#pragma once

#include <functional>
#include <vector>

#include "bake/kit/surface.h"
#include "engine/gfx/image.h"

namespace corvane::bake {

/// Lays `surface` out flat in a square picture of `size` pixels, all at one scale. Returns a
/// texture coordinate for each entry of its indices.
std::vector<vec2> Unwrap(const Surface& surface, int size);

/// Fills that picture with `color(triangle, position)`, in sRGB.
Image PaintAtlas(const Surface& surface, const std::vector<vec2>& uvs, int size,
                 const std::function<vec3(int, vec3)>& color);

}  // namespace corvane::bake

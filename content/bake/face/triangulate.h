#pragma once

#include <span>
#include <vector>

#include "bake/kit/shape.h"

namespace corvane::bake {

/// The Delaunay triangles, counter-clockwise, of distinct points within the unit circle.
std::vector<glm::uvec3> Triangulate(std::span<const vec2> points);

/// Whether a point lies within a closed polygon.
bool Encloses(std::span<const vec2> polygon, vec2 point);

}  // namespace corvane::bake

/*
 * Triangulates points in the plane by adding them one at a time inside a large outer triangle,
 * which is removed at the end, and tells whether a polygon encloses a point by counting edge
 * crossings.
 */
#include "bake/face/triangulate.h"

#include <algorithm>
#include <set>
#include <utility>

namespace corvane::bake {
namespace {

bool InCircumcircle(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c, glm::dvec2 point) {
  const auto lifted = [point](glm::dvec2 corner) {
    return glm::dvec3(corner - point, glm::dot(corner - point, corner - point));
  };
  // The sign holds only for counterclockwise corners. A point exactly on the circle counts as
  // outside.
  return glm::dot(lifted(a), glm::cross(lifted(b), lifted(c))) > 0;
}

}  // namespace

std::vector<glm::uvec3> Triangulate(std::span<const vec2> points) {
  const auto count = static_cast<unsigned>(points.size());
  std::vector<glm::dvec2> all(points.begin(), points.end());
  all.insert(all.end(), {{-90, -50}, {90, -50}, {0, 100}});
  std::vector<glm::uvec3> triangles{{count, count + 1, count + 2}};
  for (unsigned added = 0; added < count; ++added) {
    std::set<std::pair<unsigned, unsigned>> rim;
    std::erase_if(triangles, [&](glm::uvec3 t) {
      if (!InCircumcircle(all[t.x], all[t.y], all[t.z], all[added])) return false;
      for (int corner = 0; corner < 3; ++corner) {
        const unsigned from = t[corner];
        const unsigned to = t[(corner + 1) % 3];
        // Neighbouring triangles run along their shared edge in opposite directions, so it cancels
        // out. What remains is the rim of the hole, still counterclockwise for the new triangles.
        if (rim.erase({to, from}) == 0) rim.emplace(from, to);
      }
      return true;
    });
    for (const auto& [from, to] : rim) triangles.emplace_back(from, to, added);
  }
  std::erase_if(triangles, [count](glm::uvec3 t) { return std::max({t.x, t.y, t.z}) >= count; });
  return triangles;
}

bool Encloses(std::span<const vec2> polygon, vec2 point) {
  bool inside = false;
  vec2 from = polygon.back();
  for (const vec2 to : polygon) {
    // An edge that passes this test can't be level, so the division below is never by zero, and a
    // corner shared by two edges isn't counted twice.
    if ((from.y > point.y) != (to.y > point.y) &&
        point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
      inside = !inside;
    }
    from = to;
  }
  return inside;
}

}  // namespace corvane::bake

/*
 * Edits indexed triangle meshes: joins, mirrors, cuts, thins and shades them, and builds sheets
 * from a function. Triangles name their vertices by index, so the cutting steps first write a new
 * index list and then let `DropUnusedVertices` renumber it. That renumbering does not touch morph
 * lists, so morphs have to be made after the cutting, with `Displace`. `Append` and `Mirrored` do
 * carry morphs along.
 */
#include "bake/kit/surface.h"

#include <meshoptimizer.h>

#include <limits>
#include <map>
#include <utility>

namespace corvane::bake {
namespace {

constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();

// Renumbers vertices in the order in which triangles first use them. Indices 7, 3, 7 become 0, 1,
// 0, and a vertex that no triangle names is lost.
void DropUnusedVertices(Surface& surface) {
  std::vector<uint32_t> moved(surface.vertices.size(), kUnused);
  std::vector<Vertex> kept;
  for (uint32_t& index : surface.indices) {
    if (moved[index] == kUnused) {
      moved[index] = kept.size();
      kept.push_back(surface.vertices[index]);
    }
    index = moved[index];
  }
  surface.vertices = std::move(kept);
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::normalize(glm::mix(a.normal, b.normal, t)),
          glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t), Mix(a.skin, b.skin, t)};
}

// Keeps an offset list either empty or exactly `total` long. The first resize fills in zeros where
// the old part had no list, the last where `more` has none. With 3 old and 2 new vertices and
// offsets only in `more`, the list becomes three zeros and then the two offsets.
void AppendOffsets(std::vector<vec3>& offsets, size_t count, const std::vector<vec3>& more,
                   size_t total) {
  if (offsets.empty() && more.empty()) return;
  offsets.resize(count, vec3(0));
  offsets.insert(offsets.end(), more.begin(), more.end());
  offsets.resize(total, vec3(0));
}

}  // namespace

Skin Mix(const Skin& a, const Skin& b, float t) {
  std::array<std::pair<float, int>, 8> shares{};
  for (int i = 0; i < 4; ++i) {
    shares[i] = {a.weights[i] * (1 - t), a.joints[i]};
    shares[i + 4] = {b.weights[i] * t, b.joints[i]};
  }
  // Joins the shares of one joint, which could otherwise take two of the four places. Joint 5 at
  // weight 1 on both sides with t = 0.25 gives 0.75 and 0.25, which become 1 and 0.
  for (size_t i = 0; i < shares.size(); ++i) {
    for (size_t j = i + 1; j < shares.size(); ++j) {
      if (shares[j].second == shares[i].second)
        shares[i].first += std::exchange(shares[j].first, 0);
    }
  }
  std::ranges::sort(shares, std::greater{});
  Skin skin;
  for (int i = 0; i < 4; ++i) {
    const bool counts = shares[i].first > 1e-4f;
    skin.weights[i] = counts ? shares[i].first : 0;
    skin.joints[i] = counts ? shares[i].second : 0;
  }
  // Makes up for the shares that were dropped, so that the weights add up to 1 again.
  skin.weights /= glm::dot(skin.weights, vec4(1));
  return skin;
}

void Append(Surface& surface, const Surface& more) {
  // Taken before the vertices go in, because both the padding of the offsets and the shift of the
  // new indices need the old count.
  const size_t count = surface.vertices.size();
  const size_t total = count + more.vertices.size();
  surface.morphs.resize(std::max(surface.morphs.size(), more.morphs.size()));
  const Morph none;
  for (size_t i = 0; i < surface.morphs.size(); ++i) {
    const Morph& added = i < more.morphs.size() ? more.morphs[i] : none;
    AppendOffsets(surface.morphs[i].positions, count, added.positions, total);
    AppendOffsets(surface.morphs[i].normals, count, added.normals, total);
  }
  surface.vertices.insert(surface.vertices.end(), more.vertices.begin(), more.vertices.end());
  for (const uint32_t index : more.indices) surface.indices.push_back(index + count);
}

Surface Mirrored(Surface surface) {
  for (Vertex& vertex : surface.vertices) {
    vertex.position.x *= -1;
    vertex.normal.x *= -1;
  }
  for (Morph& morph : surface.morphs) {
    for (vec3& offset : morph.positions) offset.x *= -1;
    for (vec3& offset : morph.normals) offset.x *= -1;
  }
  // A reflection turns triangles inside out; swapping two corners makes them counter-clockwise
  // from outside again.
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    std::swap(surface.indices[i + 1], surface.indices[i + 2]);
  }
  return surface;
}

// Without vertices, the result has its min above its max.
Region BoundsOf(const Surface& surface) {
  Region bounds{vec3(std::numeric_limits<float>::max()),
                vec3(std::numeric_limits<float>::lowest())};
  for (const Vertex& vertex : surface.vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

Surface Grid(int columns, int rows, bool closed, const std::function<Vertex(float, float)>& at) {
  Surface surface;
  // A closed sheet has no column at u = 1: with 8 columns, u ends at 7/8 and the last cell wraps
  // round to column 0, whose shared vertices keep the normals smooth over the seam. An open sheet
  // of 8 has 7 spans. Both need at least two rows, as v is divided by rows - 1.
  const int spans = closed ? columns : columns - 1;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      surface.vertices.push_back(
          at(static_cast<float>(column) / spans, static_cast<float>(row) / (rows - 1)));
      if (row + 1 == rows || column == spans) continue;
      const uint32_t a = row * columns + column;
      const uint32_t b = row * columns + (column + 1) % columns;
      const uint32_t up = columns;
      surface.indices.insert(surface.indices.end(), {a, b, b + up, a, b + up, a + up});
    }
  }
  ComputeNormals(surface);
  return surface;
}

void ComputeNormals(Surface& surface) {
  std::vector<vec3> sums(surface.vertices.size(), vec3(0));
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    const auto corner = [&](int k) { return surface.vertices[surface.indices[i + k]].position; };
    // The cross product is as long as twice the triangle's area, so large triangles count for more
    // in the sum.
    const vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    for (int k = 0; k < 3; ++k) sums[surface.indices[i + k]] += area;
  }
  for (size_t i = 0; i < sums.size(); ++i) {
    // A vertex without triangles, or with only degenerate ones, keeps the normal it had.
    if (glm::length(sums[i]) > 1e-14f) surface.vertices[i].normal = glm::normalize(sums[i]);
  }
}

Morph Displace(const Surface& surface, const std::function<vec3(const Vertex&)>& offset) {
  Morph morph;
  for (const Vertex& vertex : surface.vertices) morph.positions.push_back(offset(vertex));
  if (std::ranges::all_of(morph.positions, [](vec3 p) { return p == vec3(0); })) return {};

  Surface before{surface.vertices, surface.indices};
  Surface after = before;
  for (size_t i = 0; i < after.vertices.size(); ++i)
    after.vertices[i].position += morph.positions[i];
  // The normals at rest are computed afresh instead of taken from `surface`, so that the
  // difference holds nothing but the effect of the offsets, even where the surface got its normals
  // in another way.
  ComputeNormals(before);
  ComputeNormals(after);
  for (size_t i = 0; i < after.vertices.size(); ++i) {
    morph.normals.push_back(after.vertices[i].normal - before.vertices[i].normal);
  }
  return morph;
}

void Clip(Surface& surface, const Field& keep) {
  std::vector<float> values;
  for (const Vertex& vertex : surface.vertices) values.push_back(keep(vertex.position));

  // New vertices by the edge they cut, inner end first. Neighbouring triangles run along their
  // common edge in opposite directions, yet find the same entry, so the cut does not tear open.
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
  const auto crossing = [&](uint32_t in, uint32_t out) {
    const auto [entry, added] = crossings.try_emplace({in, out}, surface.vertices.size());
    if (added) {
      // Values of -1 inside and 3 outside give t = 0.25. The inner value is below 0 and the outer
      // one is not, so the divisor cannot be 0. The clamp keeps the new vertex off both ends of
      // the edge.
      const float t = values[in] / (values[in] - values[out]);
      surface.vertices.push_back(
          Between(surface.vertices[in], surface.vertices[out], std::clamp(t, 1e-3f, 0.999f)));
    }
    return entry->second;
  };

  std::vector<uint32_t> indices;
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    // What is left of the triangle, in its own winding: three corners if one or three are inside,
    // four if two are, none if all are outside. A value of exactly 0 counts as outside.
    std::array<uint32_t, 4> outline{};
    int count = 0;
    for (int k = 0; k < 3; ++k) {
      const uint32_t a = surface.indices[i + k];
      const uint32_t b = surface.indices[i + (k + 1) % 3];
      if (values[a] < 0) outline[count++] = a;
      if ((values[a] < 0) != (values[b] < 0)) {
        outline[count++] = values[a] < 0 ? crossing(a, b) : crossing(b, a);
      }
    }
    for (int k = 2; k < count; ++k)
      indices.insert(indices.end(), {outline[0], outline[k - 1], outline[k]});
  }
  surface.indices = std::move(indices);
  DropUnusedVertices(surface);
}

void RemoveHidden(Surface& surface, const std::function<bool(vec3)>& hidden) {
  std::vector<bool> gone;
  for (const Vertex& vertex : surface.vertices) gone.push_back(hidden(vertex.position));
  std::vector<uint32_t> indices;
  for (auto at = surface.indices.begin(); at != surface.indices.end(); at += 3) {
    // One visible corner is enough to keep a triangle, so the edge left behind lies within the
    // hidden part.
    if (!(gone[at[0]] && gone[at[1]] && gone[at[2]])) indices.insert(indices.end(), at, at + 3);
  }
  surface.indices = std::move(indices);
  DropUnusedVertices(surface);
}

void Simplify(Surface& surface, int triangles, const std::function<vec3(const Vertex&)>& warp) {
  // Also turns back an empty surface, which has no `positions[0]` to point to below.
  if (surface.TriangleCount() <= triangles) return;
  std::vector<vec3> positions;
  for (const Vertex& vertex : surface.vertices) {
    positions.push_back(warp ? warp(vertex) : vertex.position);
  }
  std::vector<uint32_t> indices(surface.indices.size());
  // The library picks from the existing vertices, so its indices fit the unwarped surface as well.
  // The allowed error of 1 is so wide that the triangle count decides when to stop.
  indices.resize(meshopt_simplify(indices.data(), surface.indices.data(), surface.indices.size(),
                                  &positions[0].x, positions.size(), sizeof(vec3), triangles * 3, 1,
                                  0, nullptr));
  meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), positions.size());
  surface.indices = std::move(indices);
  DropUnusedVertices(surface);
}

float Openness(const Field& scene, vec3 p, vec3 normal, float reach) {
  constexpr int kSteps = 5;
  float open = 0;
  for (int i = 1; i <= kSteps; ++i) {
    const float height = reach * i / kSteps;
    // Over open, flat ground a distance field returns the height itself, which counts as 1. If
    // something else is half as far away, the sample counts 0.5, and a sample inside a solid
    // counts 0.
    open += std::clamp(scene(p + normal * height) / height, 0.0f, 1.0f);
  }
  return open / kSteps;
}

void Occlude(Surface& surface, const Field& scene, float reach, vec3 shadow) {
  for (Vertex& vertex : surface.vertices) {
    const float open = Ramp(0, 0.95f, Openness(scene, vertex.position, vertex.normal, reach));
    // Multiplies instead of assigning, so repeated calls add up their shade; alpha stays as it is.
    vertex.color *= vec4(glm::mix(shadow, vec3(1), open), 1);
  }
}

}  // namespace corvane::bake

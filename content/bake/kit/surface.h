#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "bake/kit/shape.h"

namespace corvane::bake {

/// The joints that move a vertex, as indices into its model's joints, strongest first.
struct Skin {
  std::array<int, 4> joints{};
  vec4 weights{1, 0, 0, 0};

  static Skin Rigid(int joint) { return {{joint, 0, 0, 0}}; }
};

/// `a` at 0, `b` at 1; keeps the four strongest joints.
Skin Mix(const Skin& a, const Skin& b, float t);

struct Vertex {
  vec3 position{0};
  vec3 normal{0, 1, 0};
  /// (0, 0) is the picture's top left.
  vec2 uv{0};
  /// Linear; multiplies the material's colour. Baked occlusion lives here.
  vec4 color{1};
  Skin skin{};
};

/// What one blend shape adds to each vertex at full weight. An empty list adds nothing.
struct Morph {
  std::vector<vec3> positions;
  std::vector<vec3> normals;
};

/// Triangles, counter-clockwise seen from outside.
struct Surface {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  /// In the order of `Mesh::morphNames`; may stop short of it.
  std::vector<Morph> morphs{};

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

void Append(Surface& surface, const Surface& more);

/// The image of `surface` in the plane x = 0, morphs included. Skins stay as they are.
Surface Mirrored(Surface surface);

Region BoundsOf(const Surface& surface);

/// A sheet of `columns` by `rows` vertices, `at(u, v)` for u and v from 0 to 1. It faces the viewer
/// when u runs right and v up. `closed` joins u = 1 to u = 0. Normals are computed.
Surface Grid(int columns, int rows, bool closed, const std::function<Vertex(float, float)>& at);

/// Smooth normals from the triangles.
void ComputeNormals(Surface& surface);

/// The morph that moves each vertex by `offset`, with the change of normals that follows.
Morph Displace(const Surface& surface, const std::function<vec3(const Vertex&)>& offset);

/// Meshes `field` inside `region` with cells `cell` wide; normals come from the field. With `keep`,
/// only where that is negative, cut exactly along its zero.
Surface Polygonise(const Field& field, const Region& region, float cell, const Field& keep = {});

/// Cuts away everything where `keep` is positive. Not for surfaces with morphs.
void Clip(Surface& surface, const Field& keep);

/// Removes the triangles whose corners are all `hidden`. Not for surfaces with morphs.
void RemoveHidden(Surface& surface, const std::function<bool(vec3)>& hidden);

/// Reduces the surface to about `triangles`; what remains is not moved. The error is measured
/// after `warp`, so a region keeps more triangles where that magnifies or bends it.
/// Not for surfaces with morphs.
void Simplify(Surface& surface, int triangles, const std::function<vec3(const Vertex&)>& warp = {});

/// How open the sky is over `p`, from 0 to 1, looking about `reach` along the unit `normal`.
float Openness(const Field& scene, vec3 p, vec3 normal, float reach);

/// Multiplies vertex colours by `shadow` (linear) where `scene` shuts them in.
void Occlude(Surface& surface, const Field& scene, float reach, vec3 shadow);

}  // namespace corvane::bake

#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/mesh.h"

namespace corvane {

class GltfFile;

struct GltfMesh {
  /// One submesh for each primitive. Primitives with the same accessors share their vertices.
  Mesh mesh;
  /// For each bone that the vertices name, its place among the joints of the skin.
  std::vector<std::uint32_t> joints;
};

/// Converts mesh number `index`; fails on what is malformed or is not made of triangles.
GltfMesh ReadGltfMesh(const GltfFile& file, int index);

}  // namespace corvane

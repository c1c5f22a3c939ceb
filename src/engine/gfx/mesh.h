#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/gpu_buffer.h"
#include "engine/gfx/image.h"

namespace corvane {

/// The half of a vertex that morph targets move.
struct VertexShape {
  glm::vec3 position{0};
  glm::vec3 normal{0};
};

/// The half of a vertex that never changes.
struct VertexDetail {
  glm::vec2 uv{0};
  Pixel color{255, 255, 255, 255};
  /// Indices into the renderer's bones, and their weights, which add up to 255.
  std::array<std::uint8_t, 4> bones{};
  std::array<std::uint8_t, 4> weights{255, 0, 0, 0};
};

/// A run of the mesh's indices that one material draws.
struct Submesh {
  std::size_t first = 0;
  std::size_t count = 0;
};

/// A named displacement of some of the vertices, at weight 100.
struct MorphTarget {
  struct Offset {
    VertexShape by;
    std::uint32_t vertex = 0;
  };

  std::string name;
  std::vector<Offset> offsets;
};

/// Adds each target's offsets, scaled by its weight (0 to 100), to `shapes`.
/// `shapes` holds the rest pose on entry; `weights` has one entry per target.
void ApplyMorphTargets(std::span<const MorphTarget> targets, std::span<const float> weights,
                       std::span<VertexShape> shapes);

/// The vertices that any of the targets moves, each once, in order.
std::vector<std::uint32_t> MorphedVertices(std::span<const MorphTarget> targets);

/// Triangles, shared unchanged between the renderers that draw them. Every index is in range.
struct Mesh {
  /// The most bones that can move one mesh.
  static constexpr std::size_t kMaxBones = 128;

  /// Both have one entry per vertex.
  std::vector<VertexShape> shapes;
  std::vector<VertexDetail> details;
  std::vector<std::uint32_t> indices;
  std::vector<Submesh> submeshes;
  std::vector<MorphTarget> morphTargets;

  /// The index of the morph target of exactly that name.
  std::optional<std::size_t> FindMorphTarget(std::string_view name) const;

  /// The indices of those triangles of `submesh` on which `picture` is not wholly transparent.
  std::vector<std::uint32_t> TrianglesCoveredBy(const Image& picture, const Submesh& submesh) const;

  /// The GPU's copy of the above, which the first renderer to draw the mesh uploads.
  mutable GpuBuffer shapeBuffer, detailBuffer, indexBuffer;
};

}  // namespace corvane

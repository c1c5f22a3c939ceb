#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/gpu_buffer.h"
#include "engine/gfx/gpu_program.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"

namespace corvane {

/// The uniform block of a skinned draw: the top three rows of each bone's mesh-to-world matrix.
using BoneBlock = std::array<glm::mat3x4, Mesh::kMaxBones>;

/// The programs that draw materials, a service: one variant for each set of features, so that no
/// pixel pays for what its material lacks.
class SurfaceShaders {
 public:
  /// Where a draw's vertices go.
  struct Placement {
    /// From the mesh to the world. Bones do that for a skinned mesh, and this only tells whether it
    /// is mirrored.
    Mat4 world{1};
    /// Whether the bound uniform block is a BoneBlock that moves the vertices.
    bool skinned = false;
  };

  /// Sets the program, texture and state with which the following draws show `material`.
  void Use(Gpu& gpu, const CameraView& view, const Material& material, const Placement& placement);

  /// Binds `array`, feeding it from buffers of VertexShape, of VertexDetail and of indices when
  /// new.
  static void BindVertices(Gpu& gpu, GpuVertexArray& array, const GpuBuffer& shapes,
                           const GpuBuffer& details, const GpuBuffer& indices);

 private:
  static constexpr unsigned kFeatureCount = 4;

  GpuProgram& Variant(unsigned features);

  std::array<std::optional<GpuProgram>, 1U << kFeatureCount> variants_;
};

}  // namespace corvane

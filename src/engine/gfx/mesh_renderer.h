#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/gpu_buffer.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/surface_shaders.h"
#include "engine/scene/component.h"

namespace corvane {

/// Draws a mesh at its object, for the cameras that see the object's layer, while it is enabled.
/// Nothing is drawn at scale zero.
class MeshRenderer : public Component, public Drawable {
 public:
  /// The renderer's own, never null: changing one changes no other renderer. Material n draws
  /// submesh n; those beyond are drawn, in order, over the submesh that their `over` names.
  std::vector<std::shared_ptr<Material>> materials;

  /// Appends a copy of `material` to `materials`.
  Material& AddMaterial(const Material& material);
  /// Throws when there is none.
  Material& FirstMaterial() const;

  /// Null until set.
  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  /// Also sets every morph weight to 0.
  void SetMesh(std::shared_ptr<const Mesh> mesh);

  /// The mesh's morph targets, and the weight of each: 0 to 100.
  std::span<const MorphTarget> MorphTargets() const;
  std::span<const float> MorphWeights() const { return weights_; }
  /// Throws when there is no such target. The mesh is reshaped once, when it is next drawn.
  void SetMorphWeight(std::size_t target, float weight);

  /// "materials": paths of ".mat" files, or their members.
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Collect(const CameraView& view, std::vector<DrawItem>& items) override;
  void Draw(Gpu& gpu, const CameraView& view, int part) override;

 protected:
  /// Where the mesh is now; none when it cannot be placed.
  virtual std::optional<SurfaceShaders::Placement> Place();
  /// Binds what a skinned placement needs.
  virtual void BindBones(Gpu& /*gpu*/) {}

 private:
  /// The triangles that an extra material covers, valid for one picture over one submesh.
  struct Patch {
    std::weak_ptr<const Texture> texture;
    std::size_t submesh = 0;
    std::size_t indexCount = 0;
    GpuBuffer indices;
    GpuVertexArray array;
  };

  std::optional<std::size_t> SubmeshOf(std::size_t material) const;
  void UploadMesh(Gpu& gpu);
  void Reshape(Gpu& gpu);
  Patch& PatchFor(Gpu& gpu, const std::shared_ptr<Texture>& texture, std::size_t submesh);
  const GpuBuffer& Shapes() const { return weights_.empty() ? mesh_->shapeBuffer : morphedBuffer_; }

  std::shared_ptr<const Mesh> mesh_;
  SurfaceShaders::Placement placement_;
  GpuVertexArray array_;
  std::vector<Patch> patches_;
  std::vector<float> weights_;
  bool weightsChanged_ = false;
  std::vector<VertexShape> morphed_;
  std::vector<std::uint32_t> morphedVertices_;
  GpuBuffer morphedBuffer_{GpuBuffer::Usage::Dynamic};
};

/// A renderer whose mesh follows bones instead of its own object.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  struct Bone {
    /// May be pointed at another object at any time. The mesh is not drawn while one is gone.
    Ref<SceneObject> object;
    /// From the mesh's space to the bone's, in the pose in which the mesh was modelled.
    Mat4 inverseBind{1};
  };

  /// In the order in which the mesh's vertices number them: only the joints that move this mesh.
  /// Without any, the mesh follows its object.
  std::vector<Bone> bones;

 protected:
  std::optional<SurfaceShaders::Placement> Place() override;
  void BindBones(Gpu& gpu) override;

 private:
  BoneBlock block_{};
  bool blockChanged_ = false;
  GpuBuffer blockBuffer_{GpuBuffer::Usage::Dynamic};
};

}  // namespace corvane

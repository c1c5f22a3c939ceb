/*
 * Turns a mesh and its materials into draw items, one for each material that has a submesh to
 * cover, and later draws them one by one. Collect finds the placement and stores it, and Draw
 * relies on it, so Collect comes first. GPU data is made on demand in Draw: the mesh's own buffers
 * are shared by its renderers, while morphed shapes, bone matrices and the reduced index lists of
 * extra materials belong to one renderer and are rebuilt only when their source changes.
 */
#include "engine/gfx/mesh_renderer.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

#include "engine/core/services.h"
#include "engine/gfx/graphics.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

/// A flat mesh may well be scaled by zero along one axis; along two, nothing is left of it.
bool IsCollapsed(const Mat4& world) {
  // Counts the axes that keep some length: scale (1, 0, 1) leaves two and is drawn, (0, 0, 1)
  // leaves one and is not.
  int axes = 0;
  for (int axis = 0; axis < 3; ++axis) axes += Vec3(world[axis]) == Vec3(0) ? 0 : 1;
  return axes < 2;
}

}  // namespace

Material& MeshRenderer::AddMaterial(const Material& material) {
  return *materials.emplace_back(std::make_shared<Material>(material));
}

Material& MeshRenderer::FirstMaterial() const {
  if (materials.empty()) Fail("'{}' has no material", Object().Path());
  return *materials.front();
}

// Drops whatever was derived from the previous mesh. The morphed buffer may still be ready with
// the old vertices, so the changed flag is what forces a new upload, and the emptied `morphed_`
// makes Reshape start from the new rest pose.
void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  weights_.assign(MorphTargets().size(), 0);
  weightsChanged_ = true;
  array_ = {};
  patches_.clear();
  morphed_.clear();
  morphedVertices_.clear();
}

std::span<const MorphTarget> MeshRenderer::MorphTargets() const {
  return mesh_ ? std::span(mesh_->morphTargets) : std::span<const MorphTarget>();
}

void MeshRenderer::SetMorphWeight(std::size_t target, float weight) {
  if (target >= weights_.size()) Fail("'{}' has no morph target {}", Object().Path(), target);
  // Accumulates, so that setting an equal weight afterwards does not hide a change that is still
  // to be uploaded.
  weightsChanged_ |= std::exchange(weights_[target], weight) != weight;
}

void MeshRenderer::Describe(Fields& fields) {
  fields.AddCustom("materials", [this](const FieldValue& list) {
    materials.clear();
    for (const FieldValue& entry : list.Elements()) AddMaterial(ReadMaterial(entry));
  });
}

void MeshRenderer::OnEnable() { Service<Graphics>().Add(*this); }

void MeshRenderer::OnDisable() { Service<Graphics>().Remove(*this); }

std::optional<SurfaceShaders::Placement> MeshRenderer::Place() {
  return {{Object().WorldMatrix()}};
}

void MeshRenderer::Collect(const CameraView& view, std::vector<DrawItem>& items) {
  if (!mesh_ || !view.Sees(Object().layer)) return;
  const auto placement = Place();
  if (!placement || IsCollapsed(placement->world)) return;
  placement_ = *placement;
  const float depth = view.DepthOf(placement_.world[3]);
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const auto submesh = SubmeshOf(i);
    if (!submesh) continue;
    // An extra material belongs to the surface below it: after everything opaque, and so before
    // whatever is blended in front, such as lashes before make-up.
    const bool opaque = materials[*submesh]->blend == Material::Blending::Opaque;
    // The queue follows the material of the slot below, not the extra's own blending. With one
    // submesh, an additive material 1 over an opaque material 0 goes to the opaque queue at the
    // largest depth; over a blended one it shares the mesh's depth.
    const bool last = opaque && *submesh != i;
    items.push_back({this, opaque ? DrawQueue::Opaque : DrawQueue::Transparent,
                     last ? std::numeric_limits<float>::max() : depth, static_cast<int>(i)});
  }
}

// Past the first test there are more materials than submeshes, so each slot has a material to look
// at. The first slot that matches wins, and without a match Collect leaves the material out.
std::optional<std::size_t> MeshRenderer::SubmeshOf(std::size_t material) const {
  if (material < mesh_->submeshes.size()) return material;
  for (std::size_t slot = 0; slot < mesh_->submeshes.size(); ++slot) {
    if (materials[slot]->name.find(materials[material]->over) != std::string::npos) return slot;
  }
  return std::nullopt;
}

void MeshRenderer::Draw(Gpu& gpu, const CameraView& view, int part) {
  const auto index = static_cast<std::size_t>(part);
  const Material& material = *materials[index];
  // Not checked, because Collect makes items only for materials with a submesh. Materials and mesh
  // must therefore stay as they were between the two calls.
  const std::size_t submesh = *SubmeshOf(index);
  UploadMesh(gpu);
  BindBones(gpu);
  Submesh run = mesh_->submeshes[submesh];
  // Only a blended extra with a texture can skip triangles on which its picture is transparent.
  // Its run starts at 0, since the patch has an index buffer of its own; the vertices are still
  // the mesh's.
  if (submesh != index && material.texture && material.blend != Material::Blending::Opaque) {
    Patch& patch = PatchFor(gpu, material.texture, submesh);
    run = {0, patch.indexCount};
    SurfaceShaders::BindVertices(gpu, patch.array, Shapes(), mesh_->detailBuffer, patch.indices);
  } else {
    SurfaceShaders::BindVertices(gpu, array_, Shapes(), mesh_->detailBuffer, mesh_->indexBuffer);
  }
  Service<SurfaceShaders>().Use(gpu, view, material, placement_);
  gpu.DrawTriangles(IndexType::U32, run.first, run.count);
}

void MeshRenderer::UploadMesh(Gpu& gpu) {
  // The index buffer, uploaded last, stands for all of them. A mesh with morph targets needs no
  // shared shapes, as its renderers each draw from their own morphed copy, even at weight 0.
  if (!mesh_->indexBuffer.Ready()) {
    if (weights_.empty()) mesh_->shapeBuffer.UploadAll(gpu, mesh_->shapes);
    mesh_->detailBuffer.UploadAll(gpu, mesh_->details);
    mesh_->indexBuffer.UploadAll(gpu, mesh_->indices);
  }
  if (!weights_.empty() && (weightsChanged_ || !morphedBuffer_.Ready())) Reshape(gpu);
}

// Only the vertices that targets move leave their rest, so only they are laid anew.
void MeshRenderer::Reshape(Gpu& gpu) {
  if (morphed_.empty()) {
    morphed_ = mesh_->shapes;
    morphedVertices_ = MorphedVertices(mesh_->morphTargets);
  } else {
    // Back to rest first, because ApplyMorphTargets adds: otherwise going from weight 40 to 50
    // would show 90.
    for (const std::uint32_t vertex : morphedVertices_) morphed_[vertex] = mesh_->shapes[vertex];
  }
  ApplyMorphTargets(mesh_->morphTargets, weights_, morphed_);
  morphedBuffer_.UploadAll(gpu, morphed_);
  weightsChanged_ = false;
}

MeshRenderer::Patch& MeshRenderer::PatchFor(Gpu& gpu, const std::shared_ptr<Texture>& texture,
                                            std::size_t submesh) {
  // Patches hold their texture weakly, so they do not keep it alive and are dropped once it is
  // gone. One whose buffer is not ready is dropped too and built again below.
  std::erase_if(patches_, [](const Patch& patch) {
    return patch.texture.expired() || !patch.indices.Ready();
  });
  for (Patch& patch : patches_) {
    if (patch.submesh == submesh && patch.texture.lock() == texture) return patch;
  }
  const std::vector<std::uint32_t> covered =
      mesh_->TrianglesCoveredBy(texture->Pixels(), mesh_->submeshes[submesh]);
  // The reference holds only until the next call, which may move or erase patches.
  Patch& patch = patches_.emplace_back(Patch{texture, submesh, covered.size(), GpuBuffer()});
  patch.indices.UploadAll(gpu, covered);
  return patch;
}

std::optional<SurfaceShaders::Placement> SkinnedMeshRenderer::Place() {
  if (bones.empty()) return MeshRenderer::Place();
  assert(bones.size() <= block_.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const SceneObject* object = bones[i].object.Get();
    if (!object) return std::nullopt;
    // The last row of such a matrix is 0, 0, 0, 1, so only the first three rows are kept;
    // transposing makes them the columns that glm stores.
    const glm::mat3x4 rows(glm::transpose(object->WorldMatrix() * bones[i].inverseBind));
    // The flag outlives a return halfway through the bones, so matrices already replaced still
    // reach the GPU at the next draw.
    blockChanged_ |= std::exchange(block_[i], rows) != rows;
  }
  // The first bone stands for the whole mesh in Collect's depth and collapse tests. Widening to
  // Mat4 restores the dropped row.
  return {{Mat4(glm::transpose(block_.front())), true}};
}

void SkinnedMeshRenderer::BindBones(Gpu& gpu) {
  if (bones.empty()) return;
  if (std::exchange(blockChanged_, false) || !blockBuffer_.Ready())
    blockBuffer_.UploadAll(gpu, block_);
  blockBuffer_.BindAsUniformBlock();
}

}  // namespace corvane

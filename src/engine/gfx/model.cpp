/*
 * Loads a glTF file into a ModelData once and builds any number of object trees from it.
 * Dependencies and Link complete the materials from the extras of each look, which has to happen
 * before BuildInto, since renderers receive copies. Meshes and clips, by contrast, are handed out
 * as shared pointers.
 */
#include "engine/gfx/model.h"

#include <algorithm>
#include <iterator>

#include "engine/gfx/gltf_file.h"
#include "engine/gfx/gltf_model.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/io/files.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

MeshRenderer& AddRenderer(SceneObject& object, const ModelData::Node& node,
                          std::span<SceneObject* const> objects) {
  // Morph weights without joints give a skinned renderer with no bones, which is placed by its
  // object.
  if (node.joints.empty() && node.morphWeights.empty()) return object.Add<MeshRenderer>();
  SkinnedMeshRenderer& renderer = object.Add<SkinnedMeshRenderer>();
  for (const ModelData::Joint& joint : node.joints) {
    renderer.bones.push_back({objects[joint.node], joint.inverseBind});
  }
  return renderer;
}

}  // namespace

Model::Model(std::span<const std::uint8_t> bytes, const std::filesystem::path& folder) {
  const GltfFile file(
      bytes, [&](const std::string& named) { return ReadFile(JoinInside(folder, named)); });
  data_ = std::make_unique<ModelData>(ReadGltfModel(file));
}

Model::~Model() = default;

std::span<const std::shared_ptr<ModelClip>> Model::Clips() const { return data_->clips; }

void Model::BuildInto(SceneObject& root) const {
  std::vector<SceneObject*> objects(data_->nodes.size());
  // The tree must list a parent before its children, as the parent's object is looked up here.
  for (const auto& [index, parent] : data_->tree) {
    const ModelData::Node& node = data_->nodes[index];
    objects[index] = &SceneObject::Create(node.name, parent ? objects[*parent] : &root);
    objects[index]->SetLocalTransform(node.position, node.rotation, node.scale);
  }
  // A second pass, because a joint may refer to a node that comes later in the tree than the mesh.
  for (const ModelData::Link& link : data_->tree) {
    const ModelData::Node& node = data_->nodes[link.node];
    if (!node.mesh) continue;
    MeshRenderer& renderer = AddRenderer(*objects[link.node], node, objects);
    // Comes before the weights: it sizes their list to the mesh's targets and sets them to 0.
    renderer.SetMesh(node.mesh);
    for (const std::size_t look : node.materials) renderer.AddMaterial(data_->looks[look].material);
    for (std::size_t i = 0; i < node.morphWeights.size(); ++i)
      renderer.SetMorphWeight(i, node.morphWeights[i]);
  }
}

std::vector<std::string> Model::Dependencies() const {
  std::vector<std::string> paths;
  for (const ModelData::Look& look : data_->looks) {
    // A path that two looks name appears twice.
    std::ranges::move(FindAssetPaths(look.extras), std::back_inserter(paths));
  }
  return paths;
}

void Model::Link(const AssetSet& dependencies) {
  for (ModelData::Look& look : data_->looks)
    Fields::Read({look.extras, dependencies}, look.material);
}

// Gives null when no clip has that name.
std::shared_ptr<Asset> Model::FindPart(std::string_view part) const {
  const auto found = std::ranges::find(data_->clips, part, &ModelClip::name);
  return found == data_->clips.end() ? nullptr : *found;
}

}  // namespace corvane

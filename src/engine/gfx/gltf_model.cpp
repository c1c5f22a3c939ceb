/*
 * Gathers the materials, scene tree, nodes and animations of a parsed glTF file into one
 * ModelData, with x negated throughout. The order of the steps matters: the tree marks which nodes
 * are in the scene, reading the nodes checks skin joints against those marks, and the clips are
 * read with the finished nodes. Nodes keep their numbers from the file, so tree links and joints
 * can refer to them directly. Meshes and textures are read on first use and then shared by all
 * that name them.
 */
#include "engine/gfx/gltf_model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <utility>

#include "engine/gfx/gltf_clip.h"
#include "engine/gfx/gltf_file.h"
#include "engine/gfx/gltf_mesh.h"

namespace corvane {
namespace {

/// The scene walks its trees recursively.
constexpr int kMaxTreeDepth = 128;

/// The same transform between spaces whose x is negated.
Mat4 Mirrored(Mat4 matrix) {
  // Negating x on both sides flips the elements that have x as exactly one of their row and
  // column. The corner element would be flipped twice and so stays. A translation of (5, 2, 0)
  // becomes (-5, 2, 0).
  for (int i = 1; i < 4; ++i) {
    matrix[0][i] = -matrix[0][i];
    matrix[i][0] = -matrix[i][0];
  }
  return matrix;
}

/// An optional member of a node: `fallback` when absent, else as many numbers as that has.
std::vector<float> Member(const std::vector<double>& given, std::vector<float> fallback) {
  if (given.empty()) return fallback;
  if (given.size() != fallback.size()) {
    Fail("a node has {} numbers where {} are needed", given.size(), fallback.size());
  }
  return {given.begin(), given.end()};
}

void Decompose(const Mat4& matrix, ModelData::Node& node) {
  Mat3 axes(matrix);
  node.position = matrix[3];
  node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
  const float volume = glm::determinant(axes);
  // A flattened matrix has no rotation to recover, and one of the lengths may be 0, so the node
  // keeps its default rotation rather than being divided by zero.
  if (volume == 0) return;
  // Lengths are positive, and a quaternion cannot mirror, so a negative volume goes into the sign
  // of x. For a matrix that negates only z, scale becomes (-1, 1, 1) and the axes that remain are
  // a half turn about y; together they negate z again.
  if (volume < 0) node.scale.x = -node.scale.x;
  for (int i = 0; i < 3; ++i) axes[i] /= node.scale[i];
  node.rotation = glm::normalize(glm::quat_cast(axes));
}

void ReadTransform(const tinygltf::Node& source, ModelData::Node& node) {
  // A matrix takes precedence over the separate members. The sixteen zeros are never used as a
  // value here; they only tell Member how many numbers to demand.
  if (!source.matrix.empty()) {
    return Decompose(Mirrored(glm::make_mat4(Member(source.matrix, std::vector<float>(16)).data())),
                     node);
  }
  node.position = MirroredVector(Member(source.translation, {0, 0, 0}), 0);
  node.rotation = MirroredRotation(Member(source.rotation, {0, 0, 0, 1}), 0);
  // Scale has no sign to change, since negating x before and after it cancels out.
  node.scale = glm::make_vec3(Member(source.scale, {1, 1, 1}).data());
}

class ModelReader {
 public:
  // `inTree_` starts with a false flag for each node of the file.
  explicit ModelReader(const GltfFile& file)
      : file_(file), document_(file.Document()), inTree_(document_.nodes.size()) {}

  ModelData Read() && {
    for (const tinygltf::Material& material : document_.materials)
      model_.looks.push_back(ReadLook(material));
    model_.looks.emplace_back();  // For primitives without a material.
    if (!document_.scenes.empty()) {
      // The default scene is negative when the file names none, and then the first scene is taken.
      // A file without scenes leaves the tree empty.
      const tinygltf::Scene& scene =
          Referred(document_.scenes, std::max(document_.defaultScene, 0), "scene");
      for (const int root : scene.nodes) AddToTree(root, std::nullopt, 0);
    }
    // Nodes outside the scene are read too, in the order of the file, as skipping one would shift
    // the numbers of those after it.
    for (const tinygltf::Node& node : document_.nodes) model_.nodes.push_back(ReadNode(node));
    for (const tinygltf::Animation& animation : document_.animations) {
      model_.clips.push_back(
          std::make_shared<ModelClip>(ReadGltfClip(file_, animation, model_.nodes)));
    }
    // A member is not moved by a plain return, so without the move the whole model would be
    // copied.
    return std::move(model_);
  }

 private:
  // The joints are kept beside the mesh because nodes that share it may each apply a skin of their
  // own.
  struct SharedMesh {
    std::shared_ptr<const Mesh> mesh;
    std::vector<std::uint32_t> joints;
  };

  void AddToTree(int index, std::optional<std::size_t> parent, int depth) {
    const tinygltf::Node& source = Referred(document_.nodes, index, "node");
    const auto node = static_cast<std::size_t>(index);
    // This catches both a node with two parents and a cycle. The mark is set before the children
    // are visited, so a path back to an ancestor ends here instead of recursing forever.
    if (inTree_[node]) Fail("node {} is reached twice", index);
    if (depth > kMaxTreeDepth) Fail("node {} lies deeper than {}", index, kMaxTreeDepth);
    inTree_[node] = true;
    // Pushed before its children, which puts each parent ahead of them in the list.
    model_.tree.push_back({node, parent});
    for (const int child : source.children) AddToTree(child, node, depth + 1);
  }

  ModelData::Node ReadNode(const tinygltf::Node& source) {
    const std::size_t index = model_.nodes.size();
    ModelData::Node node{.name = source.name.empty() ? fmt::format("node{}", index) : source.name};
    ReadTransform(source, node);
    if (source.mesh < 0) return node;

    const SharedMesh& shared = MeshAt(source.mesh);
    const tinygltf::Mesh& mesh = Referred(document_.meshes, source.mesh, "mesh");
    node.mesh = shared.mesh;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      if (primitive.material >= 0) Referred(document_.materials, primitive.material, "material");
      // Looks stand in the order of the materials with one default look after them, so the number
      // of materials is the index of that default.
      node.materials.push_back(primitive.material < 0
                                   ? document_.materials.size()
                                   : static_cast<std::size_t>(primitive.material));
    }
    // The node's own weights win over those of its mesh. With neither, every morph target gets 0,
    // and a list of another length fails.
    node.morphWeights = Member(source.weights.empty() ? mesh.weights : source.weights,
                               std::vector<float>(node.mesh->morphTargets.size()));
    // Weights are stored in percent: 0.25 becomes 25.
    for (float& weight : node.morphWeights) weight *= 100;
    if (source.skin >= 0)
      node.joints = ReadJoints(Referred(document_.skins, source.skin, "skin"), shared.joints);
    return node;
  }

  const SharedMesh& MeshAt(int index) {
    // A new entry has a null mesh, which marks it as not yet read. The returned reference stays
    // valid while others are added, because a map does not move its elements.
    SharedMesh& shared = meshes_[index];
    if (!shared.mesh) {
      GltfMesh read = ReadGltfMesh(file_, index);
      shared = {std::make_shared<Mesh>(std::move(read.mesh)), std::move(read.joints)};
    }
    return shared;
  }

  // The result follows the bones of the mesh, not the order of the skin. If `used` is {5, 2}, bone
  // 0 gets joint 5 of the skin with the matrix that starts at number 80, and bone 1 gets joint 2.
  std::vector<ModelData::Joint> ReadJoints(const tinygltf::Skin& skin,
                                           std::span<const std::uint32_t> used) const {
    std::vector<float> matrices;
    if (skin.inverseBindMatrices >= 0) {
      matrices = file_.Numbers(skin.inverseBindMatrices, 16);
      // More matrices than joints are accepted, but fewer would let the lookup below run past the
      // end.
      if (matrices.size() < 16 * skin.joints.size()) Fail("a skin lacks inverse bind matrices");
    }
    std::vector<ModelData::Joint> joints;
    for (const std::uint32_t joint : used) {
      const auto node =
          static_cast<std::size_t>(Referred(skin.joints, static_cast<int>(joint), "joint"));
      // A negative node number becomes a huge one in the cast, so the size test rejects it as
      // well.
      if (node >= inTree_.size() || !inTree_[node])
        Fail("the joint node {} is not in the scene", node);
      joints.push_back(
          {node, matrices.empty() ? Mat4(1) : Mirrored(glm::make_mat4(&matrices[16 * joint]))});
    }
    return joints;
  }

  ModelData::Look ReadLook(const tinygltf::Material& source) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    const Vec4 linear = glm::make_vec4(surface.baseColorFactor.data());
    ModelData::Look look;
    Material& material = look.material;
    material.name = source.name;
    // The factor is linear in glTF and sRGB in the material; alpha is taken over as it is.
    material.color = {LinearToSrgb(linear.r), LinearToSrgb(linear.g), LinearToSrgb(linear.b),
                      linear.a};
    material.doubleSided = source.doubleSided;
    // "MASK" is blended just like "BLEND", as only "OPAQUE" is singled out.
    if (source.alphaMode != "OPAQUE") material.blend = Material::Blending::Alpha;
    if (source.extensions.contains("KHR_materials_unlit"))
      material.shader = Material::Shader::Unlit;
    if (surface.baseColorTexture.index >= 0)
      material.texture = TextureAt(surface.baseColorTexture.index);
    // Extras may be any JSON value. Those that are not an object are dropped, and the look keeps
    // its empty one.
    if (source.extras.IsObject()) look.extras = ParseJson(source.extras_json_string);
    return look;
  }

  std::shared_ptr<Texture> TextureAt(int index) {
    const tinygltf::Texture& source = Referred(document_.textures, index, "texture");
    std::shared_ptr<Texture>& texture = textures_[index];
    if (!texture) {
      // A texture without a sampler repeats, and `wrapS` alone decides for one that has it.
      const bool repeat =
          source.sampler < 0 || Referred(document_.samplers, source.sampler, "sampler").wrapS !=
                                    TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
      texture = Texture::FromPng(file_.ImageBytes(source.source), {.repeat = repeat});
      // A model's pictures are there to be drawn.
      texture->PrepareUpload();
    }
    return texture;
  }

  const GltfFile& file_;
  const tinygltf::Model& document_;
  ModelData model_;
  std::vector<bool> inTree_;
  std::map<int, SharedMesh> meshes_;
  std::map<int, std::shared_ptr<Texture>> textures_;
};

}  // namespace

ModelData ReadGltfModel(const GltfFile& file) { return ModelReader(file).Read(); }

}  // namespace corvane

/*
 * Builds one Mesh from the primitives of a glTF mesh, in a space whose x is negated. For each
 * primitive the vertices come first, unless an earlier primitive gave the same accessors, then its
 * triangles, then face normals where the file has none. Joint numbers are replaced by small bone
 * numbers, handed out as vertices first use them, and the list that leads back to the skin's
 * joints is returned beside the mesh. Normals are summed or copied as they come and brought to
 * length 1 only at the end. A failure on the way is reported again with the mesh's number and
 * name.
 */
#include "engine/gfx/gltf_mesh.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>
#include <string>
#include <utility>

#include "engine/gfx/gltf_file.h"

namespace corvane {
namespace {

using Attributes = std::map<std::string, int>;

/// The vertices of the mesh that one set of accessors gave.
struct VertexRange {
  std::size_t first = 0;
  std::size_t count = 0;
};

// Only a first bound on a joint number, since the mesh is read without knowing its skin.
// ReadJoints checks the number against the skin itself.
constexpr std::size_t kMaxJoints = 65536;

std::uint8_t ToByte(float unit) {
  return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f);
}

class MeshReader {
 public:
  explicit MeshReader(const GltfFile& file) : file_(file) {}

  // Callable only on a temporary, because it moves the result out of the members and leaves the
  // reader spent.
  GltfMesh Read(const tinygltf::Mesh& source) && {
    if (source.primitives.empty()) Fail("it has no primitives");
    NameTargets(source);
    for (const tinygltf::Primitive& primitive : source.primitives) {
      // The key holds the morph targets as well as the attributes, as the offsets of a target
      // belong to particular vertices. A new entry starts as an empty range and is filled at once.
      const auto [entry, isNew] = ranges_.try_emplace({primitive.attributes, primitive.targets});
      if (isNew) entry->second = AddVertices(primitive);
      AddTriangles(primitive, entry->second);
      // Primitives that share a range all lack normals or all have them, so face normals are never
      // added on top of normals from the file.
      if (!primitive.attributes.contains("NORMAL")) AddFaceNormals(mesh_.submeshes.back());
    }
    for (VertexShape& shape : mesh_.shapes) {
      const float length = glm::length(shape.normal);
      // A vertex in no triangle, or only in triangles without area, has a sum of zero, which
      // cannot be normalized. It gets the up direction instead.
      shape.normal = length > 0 ? shape.normal / length : glm::vec3(0, 1, 0);
    }
    return {std::move(mesh_), std::move(joints_)};
  }

 private:
  /// The attribute's numbers for `range`; empty when there is no such attribute.
  std::vector<float> Attribute(const Attributes& attributes, const std::string& name,
                               std::size_t width, VertexRange range) const {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return {};
    std::vector<float> numbers = file_.Numbers(found->second, width);
    // Callers index these numbers by vertex up to `range.count`, so a shorter list would be read
    // past its end.
    if (numbers.size() != range.count * width) {
      Fail("{} has {} elements for {} vertices", name, numbers.size() / width, range.count);
    }
    return numbers;
  }

  void NameTargets(const tinygltf::Mesh& source) {
    // The first primitive settles the number of targets for the whole mesh. AddTargets holds the
    // others to it, so this must run before any vertices are added.
    mesh_.morphTargets.resize(source.primitives.front().targets.size());
    if (!source.extras.Has("targetNames")) return;
    const tinygltf::Value& names = source.extras.Get("targetNames");
    // The names are optional extra data, so their number need not match: surplus names are
    // ignored, and targets beyond the list keep their default name.
    for (std::size_t i = 0; i < std::min(names.ArrayLen(), mesh_.morphTargets.size()); ++i) {
      mesh_.morphTargets[i].name = names.Get(static_cast<int>(i)).Get<std::string>();
    }
  }

  VertexRange AddVertices(const tinygltf::Primitive& primitive) {
    const Attributes& attributes = primitive.attributes;
    if (!attributes.contains("POSITION")) Fail("a primitive has no POSITION");
    const std::vector<float> positions = file_.Numbers(attributes.at("POSITION"), 3);
    // The range is fixed before anything is pushed, so `first` is the place of the first new
    // vertex. Shapes and details grow together and share their indices.
    const VertexRange range{mesh_.shapes.size(), positions.size() / 3};
    const std::vector<float> normals = Attribute(attributes, "NORMAL", 3, range);
    const std::vector<float> uvs = Attribute(attributes, "TEXCOORD_0", 2, range);
    for (std::size_t i = 0; i < range.count; ++i) {
      mesh_.shapes.push_back({MirroredVector(positions, i),
                              normals.empty() ? glm::vec3(0) : MirroredVector(normals, i)});
      mesh_.details.push_back({.uv = uvs.empty() ? glm::vec2(0) : glm::make_vec2(&uvs[2 * i])});
    }
    AddColors(attributes, range);
    AddSkin(attributes, range);
    AddTargets(primitive.targets, range);
    return range;
  }

  void AddColors(const Attributes& attributes, VertexRange range) {
    if (!attributes.contains("COLOR_0")) return;
    // A width other than 3 is read as 4, so that Numbers rejects an accessor that has neither.
    const std::size_t width = file_.Width(attributes.at("COLOR_0")) == 3 ? 3 : 4;
    const std::vector<float> colors = Attribute(attributes, "COLOR_0", width, range);
    for (std::size_t i = 0; i < range.count; ++i) {
      // glTF gives vertex colors in linear light, while the mesh stores them as sRGB bytes. Alpha
      // is not a color and is stored without that conversion.
      const glm::vec3 rgb = glm::convertLinearToSRGB(glm::make_vec3(&colors[width * i]));
      mesh_.details[range.first + i].color = {ToByte(rgb.r), ToByte(rgb.g), ToByte(rgb.b),
                                              ToByte(width == 4 ? colors[4 * i + 3] : 1)};
    }
  }

  void AddSkin(const Attributes& attributes, VertexRange range) {
    const std::vector<float> joints = Attribute(attributes, "JOINTS_0", 4, range);
    const std::vector<float> weights = Attribute(attributes, "WEIGHTS_0", 4, range);
    // An absent attribute gives an empty list, so this catches one without the other. With both
    // absent the loop below does nothing.
    if (joints.size() != weights.size()) Fail("JOINTS_0 and WEIGHTS_0 come only together");
    for (std::size_t i = 0; i < joints.size() / 4; ++i) {
      SetBones(mesh_.details[range.first + i], glm::make_vec4(&joints[4 * i]),
               glm::clamp(glm::make_vec4(&weights[4 * i]), 0.0f, 1.0f));
    }
  }

  /// Rounds the running total, not each weight, so that the bytes add up to exactly 255.
  void SetBones(VertexDetail& vertex, glm::vec4 joints, glm::vec4 weights) {
    // A vertex without any weight goes wholly to its first joint, which also avoids a division by
    // zero.
    if (weights == glm::vec4(0)) weights.x = 1;
    const float total = weights.x + weights.y + weights.z + weights.w;
    float sum = 0;
    int given = 0;
    for (int i = 0; i < 4; ++i) {
      sum += weights[i];
      // Four weights of 0.25 have running totals of 64, 128, 191 and 255, so the bytes are 64, 64,
      // 63 and 64. Rounded one by one they would be 64 each and add up to 256. The weights are not
      // negative, so the total never falls and no difference is below 0.
      const int weight = ToByte(sum / total) - given;
      given += weight;
      vertex.weights[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(weight);
      // A slot whose byte is 0 names no bone, so that a joint without influence does not use up
      // one of the limited bones.
      if (weight > 0) vertex.bones[static_cast<std::size_t>(i)] = BoneOf(joints[i]);
    }
  }

  std::uint8_t BoneOf(float number) {
    const std::uint32_t joint = CheckedIndex(number, kMaxJoints, "joint");
    // A joint not yet in the list is found at its end, which is the very number it gets when
    // pushed. The limit is tested first, so a full list still serves the joints it has.
    const auto bone = static_cast<std::size_t>(std::ranges::find(joints_, joint) - joints_.begin());
    if (bone == Mesh::kMaxBones) Fail("more than {} bones move it", Mesh::kMaxBones);
    if (bone == joints_.size()) joints_.push_back(joint);
    return static_cast<std::uint8_t>(bone);
  }

  void AddTargets(const std::vector<Attributes>& targets, VertexRange range) {
    // A primitive without targets is accepted beside others that have them; its vertices just stay
    // put.
    if (targets.empty()) return;
    if (targets.size() != mesh_.morphTargets.size()) Fail("its primitives differ in morph targets");
    for (std::size_t target = 0; target < targets.size(); ++target) {
      const std::vector<float> positions = Attribute(targets[target], "POSITION", 3, range);
      const std::vector<float> normals = Attribute(targets[target], "NORMAL", 3, range);
      for (std::size_t i = 0; i < range.count; ++i) {
        const VertexShape by{positions.empty() ? glm::vec3(0) : MirroredVector(positions, i),
                             normals.empty() ? glm::vec3(0) : MirroredVector(normals, i)};
        // Offsets are kept sparse: a vertex that the target does not move takes no entry, which is
        // why each entry carries its vertex number.
        if (by.position == glm::vec3(0) && by.normal == glm::vec3(0)) continue;
        mesh_.morphTargets[target].offsets.push_back(
            {by, static_cast<std::uint32_t>(range.first + i)});
      }
    }
  }

  void AddTriangles(const tinygltf::Primitive& primitive, VertexRange range) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("mode {} is not triangles", primitive.mode);
    // Without indices the vertices are taken in order, as corners 0, 1, 2 and so on.
    std::vector<float> corners(range.count);
    std::iota(corners.begin(), corners.end(), 0.0f);
    if (primitive.indices >= 0) corners = file_.Numbers(primitive.indices, 1);
    if (corners.size() % 3 != 0) Fail("{} corners make no whole triangles", corners.size());
    mesh_.submeshes.push_back({mesh_.indices.size(), corners.size()});
    for (const float corner : corners) {
      // The file counts vertices from the start of the primitive, the mesh from its own. Index 2
      // in a range that begins at 10 becomes 12. The check is against the range, so a primitive
      // cannot reach the vertices of another.
      mesh_.indices.push_back(static_cast<std::uint32_t>(range.first) +
                              CheckedIndex(corner, range.count, "vertex index"));
    }
  }

  void AddFaceNormals(const Submesh& submesh) {
    for (std::size_t i = submesh.first; i < submesh.first + submesh.count; i += 3) {
      VertexShape& a = mesh_.shapes[mesh_.indices[i]];
      VertexShape& b = mesh_.shapes[mesh_.indices[i + 1]];
      VertexShape& c = mesh_.shapes[mesh_.indices[i + 2]];
      // Negating x turns the winding around while the order of the corners stays, hence c before
      // b. Corners (0,0,0), (1,0,0), (0,1,0) of the file become (0,0,0), (-1,0,0), (0,1,0) and
      // still give (0,0,1). The length is twice the triangle's area, so large faces count for more
      // in a shared vertex.
      const glm::vec3 normal = glm::cross(c.position - a.position, b.position - a.position);
      for (VertexShape* corner : {&a, &b, &c}) corner->normal += normal;
    }
  }

  const GltfFile& file_;
  Mesh mesh_;
  // The place of a joint in this list is its bone number in the vertices, so entries are only ever
  // appended.
  std::vector<std::uint32_t> joints_;
  std::map<std::pair<Attributes, std::vector<Attributes>>, VertexRange> ranges_;
};

}  // namespace

GltfMesh ReadGltfMesh(const GltfFile& file, int index) {
  const tinygltf::Mesh& source = Referred(file.Document().meshes, index, "mesh");
  try {
    return MeshReader(file).Read(source);
  } catch (const Error& error) {
    Fail("mesh {} \"{}\": {}", index, source.name, error.what());
  }
}

}  // namespace corvane

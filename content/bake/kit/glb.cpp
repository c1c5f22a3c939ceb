/*
 * Turns a model into the bytes of a binary glTF file. The writer grows a JSON tree and a binary
 * block that the tree points into: numbers go from a typed vector through View into the block,
 * then through Accessor into the tree, and each step returns the index by which later JSON refers
 * to it. Joints are added first, because parents, the skin and the clips use a joint's index as
 * its node index. The container is put together last, once the block's length is known.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>
#include <map>

#include "bake/kit/model.h"
#include "engine/core/error.h"
#include "engine/gfx/png.h"

namespace corvane::bake {
namespace {

enum ComponentType { kByte = 5121, kShort = 5123, kFloat = 5126 };
enum Target { kNoTarget = 0, kVertices = 34962, kIndices = 34963 };
constexpr int kClampToEdge = 33071;

Json List(vec3 v) { return {v.x, v.y, v.z}; }
// glTF stores a quaternion with w last, while glm's constructor takes w first.
vec4 Xyzw(quat q) { return {q.x, q.y, q.z, q.w}; }

template <typename Member>
auto Gather(const Surface& surface, Member member) {
  std::vector<std::decay_t<std::invoke_result_t<Member, const Vertex&>>> values;
  for (const Vertex& vertex : surface.vertices) values.push_back(std::invoke(member, vertex));
  return values;
}

/// Weights in 255ths that add up exactly.
glm::u8vec4 PackWeights(const Vertex& vertex) {
  glm::ivec4 weights(glm::round(vertex.skin.weights * 255.0f));
  weights.x = 255 - weights.y - weights.z - weights.w;
  return weights;
}

class GlbWriter {
 public:
  explicit GlbWriter(const Model& model) : model_(model) {}

  std::string Write() {
    gltf_["asset"] = {{"version", "2.0"}, {"generator", "Corvane baker"}};
    gltf_["scene"] = 0;
    for (size_t i = 0; i < model_.joints.size(); ++i) AddJoint(i);
    // AddMesh relies on this being the only skin, at index 0.
    if (!model_.joints.empty() && !model_.meshes.empty()) AddSkin();
    for (const Mesh& mesh : model_.meshes) AddMesh(mesh);
    for (const Animation& clip : model_.clips) AddClip(clip);
    return Container();
  }

 private:
  int Push(const char* list, Json item) {
    gltf_[list].push_back(std::move(item));
    return static_cast<int>(gltf_[list].size()) - 1;
  }

  template <typename T>
  int View(const std::vector<T>& values, Target target) {
    const size_t length = values.size() * sizeof(T);
    Json view = {{"buffer", 0}, {"byteOffset", binary_.size()}, {"byteLength", length}};
    if (target != kNoTarget) view["target"] = target;
    binary_.append(reinterpret_cast<const char*>(values.data()), length);
    // Pads to a multiple of 4, so that the next view starts aligned. The negation wraps in size_t:
    // 6 bytes get 2 of padding, 8 get none. byteLength leaves the padding out.
    binary_.append(-length % 4, '\0');
    return Push("bufferViews", view);
  }

  template <typename T>
  int Accessor(const std::vector<T>& values, ComponentType component, const char* type,
               Target target, const Json& more = Json::object()) {
    Json accessor = {{"bufferView", View(values, target)},
                     {"componentType", component},
                     {"count", values.size()},
                     {"type", type}};
    accessor.update(more);
    return Push("accessors", accessor);
  }

  static Json Extent(const std::vector<vec3>& values) {
    vec3 low = values.front(), high = low;
    for (const vec3 value : values) {
      // A NaN or an infinity in one component makes the sum non-finite too, so one test covers all
      // three.
      if (!std::isfinite(value.x + value.y + value.z)) Fail("a vertex is not a number");
      low = glm::min(low, value);
      high = glm::max(high, value);
    }
    return {{"min", List(low)}, {"max", List(high)}};
  }

  /// Stores only the offsets longer than `least`.
  int SparseAccessor(std::vector<vec3> offsets, size_t count, float least) {
    offsets.resize(count, vec3(0));
    std::vector<uint16_t> indices;
    std::vector<vec3> values;
    for (size_t i = 0; i < count; ++i) {
      if (glm::length(offsets[i]) <= least) {
        // Dropped offsets become zero here too, so that the extent below describes what a reader
        // will decode.
        offsets[i] = vec3(0);
      } else {
        indices.push_back(i);
        values.push_back(offsets[i]);
      }
    }
    // Without a bufferView the accessor starts as zeros, and the sparse part replaces only the
    // stored entries. If just vertices 3 and 7 of 10 move, the block gets two indices and two
    // vectors instead of ten vectors.
    Json accessor = {{"componentType", kFloat}, {"count", count}, {"type", "VEC3"}};
    accessor.update(Extent(offsets));
    // glTF does not allow a sparse count of 0, so a morph that moves nothing has no sparse part.
    if (!indices.empty()) {
      accessor["sparse"]["count"] = indices.size();
      accessor["sparse"]["indices"] = {{"bufferView", View(indices, kNoTarget)},
                                       {"componentType", kShort}};
      accessor["sparse"]["values"] = {{"bufferView", View(values, kNoTarget)}};
    }
    return Push("accessors", accessor);
  }

  Joint ParentOf(const Joint& joint) const {
    return joint.parent < 0 ? Joint{} : model_.joints[joint.parent];
  }

  // Joints are placed in the model's space, but a glTF node is relative to its parent. Under a
  // parent at (0, 1, 0) with an unturned frame, a joint at (0, 1.5, 0) gets (0, 0.5, 0).
  vec3 LocalPosition(const Joint& joint, vec3 offset) const {
    const Joint parent = ParentOf(joint);
    return glm::inverse(parent.frame) * (joint.position + offset - parent.position);
  }

  // Applies the joint's rest frame, then the turn in the model's axes, then undoes the parent's
  // frame. An identity turn gives the rest pose, which is how AddJoint uses it.
  vec4 LocalRotation(const Joint& joint, quat turn) const {
    return Xyzw(glm::normalize(glm::inverse(ParentOf(joint).frame) * turn * joint.frame));
  }

  // A parent has to come before its children in the list, since its node must exist when a child
  // is hung on it.
  void AddJoint(size_t index) {
    const Joint& joint = model_.joints[index];
    const vec4 q = LocalRotation(joint, quat(1, 0, 0, 0));
    Push("nodes", {{"name", joint.name},
                   {"translation", List(LocalPosition(joint, vec3(0)))},
                   {"rotation", {q.x, q.y, q.z, q.w}}});
    (joint.parent < 0 ? gltf_["scenes"][0]["nodes"] : gltf_["nodes"][joint.parent]["children"])
        .push_back(index);
  }

  void AddSkin() {
    std::vector<glm::mat4> inverseBinds;
    Json joints;
    for (const Joint& joint : model_.joints) {
      joints.push_back(inverseBinds.size());
      // Takes a point from the model's space to the joint's: first the joint's position moves to
      // the origin, then its frame is turned back.
      inverseBinds.push_back(
          glm::translate(glm::mat4_cast(glm::inverse(joint.frame)), -joint.position));
    }
    Push("skins", {{"joints", joints},
                   {"inverseBindMatrices", Accessor(inverseBinds, kFloat, "MAT4", kNoTarget)}});
  }

  Json Attributes(const Surface& surface) {
    const Json normalized = {{"normalized", true}};
    const auto positions = Gather(surface, &Vertex::position);
    const auto normal = [](const Vertex& v) { return glm::normalize(v.normal); };
    const auto color = [](const Vertex& v) {
      // Adding a half before the cut to a byte rounds to the nearest: 0.5 becomes 127.5 + 0.5 =
      // 128.
      return glm::u8vec4(glm::clamp(v.color, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    Json attributes;
    attributes["POSITION"] = Accessor(positions, kFloat, "VEC3", kVertices, Extent(positions));
    attributes["NORMAL"] = Accessor(Gather(surface, normal), kFloat, "VEC3", kVertices);
    attributes["TEXCOORD_0"] = Accessor(Gather(surface, &Vertex::uv), kFloat, "VEC2", kVertices);
    attributes["COLOR_0"] = Accessor(Gather(surface, color), kByte, "VEC4", kVertices, normalized);
    if (model_.joints.empty()) return attributes;

    const auto joints = [](const Vertex& v) {
      const auto& [a, b, c, d] = v.skin.joints;
      // A slot whose packed weight is 0 gets joint 0, as glTF advises for unused slots. Indices
      // are stored as bytes, so vertices can only refer to joints 0 to 255.
      return glm::u8vec4(a, b, c, d) * glm::u8vec4(glm::notEqual(PackWeights(v), glm::u8vec4(0)));
    };
    attributes["JOINTS_0"] = Accessor(Gather(surface, joints), kByte, "VEC4", kVertices);
    attributes["WEIGHTS_0"] =
        Accessor(Gather(surface, PackWeights), kByte, "VEC4", kVertices, normalized);
    return attributes;
  }

  /// Materials of one name are one material.
  int AddMaterial(const Material& material) {
    // The first material of a name wins; the settings and picture of later ones are ignored.
    if (materials_.contains(material.name)) return materials_[material.name];
    Json json = {{"name", material.name}, {"extras", material.settings}};
    if (!material.picture.Empty()) {
      const int image =
          Push("images", {{"bufferView", View(EncodePng(material.picture), kNoTarget)},
                          {"mimeType", "image/png"}});
      const int sampler = Push("samplers", {{"wrapS", kClampToEdge}, {"wrapT", kClampToEdge}});
      json["pbrMetallicRoughness"]["baseColorTexture"]["index"] =
          Push("textures", {{"source", image}, {"sampler", sampler}});
    }
    return materials_[material.name] = Push("materials", json);
  }

  Json EncodePrimitive(const Primitive& primitive, size_t morphCount) {
    const Surface& surface = primitive.surface;
    const size_t count = surface.vertices.size();
    // Indices are stored in 16 bits and glTF reserves 65535, so 65534 vertices are the most that
    // pass.
    if (surface.indices.empty() || count >= 0xFFFF) {
      Fail("the surface of \"{}\" has {} vertices", primitive.material.name, count);
    }
    Json json;
    json["attributes"] = Attributes(surface);
    json["indices"] =
        Accessor(std::vector<uint16_t>(surface.indices.begin(), surface.indices.end()), kShort,
                 "SCALAR", kIndices);
    json["material"] = AddMaterial(primitive.material);
    for (size_t i = 0; i < morphCount; ++i) {
      // glTF wants the same number of targets in each primitive of a mesh, so a surface with fewer
      // morphs than the mesh has names gets empty ones, which add nothing to the block.
      const Morph morph = i < surface.morphs.size() ? surface.morphs[i] : Morph{};
      Json target;
      target["POSITION"] = SparseAccessor(morph.positions, count, 2e-5f);
      target["NORMAL"] = SparseAccessor(morph.normals, count, 5e-3f);
      json["targets"].push_back(target);
    }
    return json;
  }

  void AddMesh(const Mesh& mesh) {
    Json json = {{"name", mesh.name}};
    for (const Primitive& primitive : mesh.primitives) {
      json["primitives"].push_back(EncodePrimitive(primitive, mesh.morphNames.size()));
    }
    if (!mesh.morphNames.empty()) json["extras"]["targetNames"] = mesh.morphNames;
    Json node = {{"name", mesh.name}, {"mesh", Push("meshes", json)}};
    if (!model_.joints.empty()) node["skin"] = 0;
    const int index = Push("nodes", node);
    gltf_["scenes"][0]["nodes"].push_back(index);
  }

  void AddClip(const Animation& clip) {
    Json animation = {{"name", clip.name}};
    // Time accessors by number of samples, shared by the channels of that length. At 30 samples a
    // second, 31 values run from 0 to 1 second; a single value sits at 0.
    std::map<size_t, int> clocks;
    const auto channel = [&](int joint, const char* path, const auto& values, const char* type) {
      if (values.empty()) return;
      if (!clocks.contains(values.size())) {
        std::vector<float> times;
        for (size_t i = 0; i < values.size(); ++i) times.push_back(i / clip.samplesPerSecond);
        clocks[values.size()] =
            Accessor(times, kFloat, "SCALAR", kNoTarget, {{"min", {0}}, {"max", {times.back()}}});
      }
      const size_t sampler = animation["samplers"].size();
      animation["channels"].push_back(
          {{"sampler", sampler}, {"target", {{"node", joint}, {"path", path}}}});
      animation["samplers"].push_back({{"input", clocks[values.size()]},
                                       {"output", Accessor(values, kFloat, type, kNoTarget)}});
    };
    for (const Track& track : clip.tracks) {
      const Joint& joint = model_.joints[track.joint];
      std::vector<vec4> rotations;
      for (const quat turn : track.rotations) {
        const vec4 q = LocalRotation(joint, turn);
        // q and -q are the same rotation, but players blend between neighbouring keys. Keeping
        // each on the side of the one before stops the blend from going the long way round.
        rotations.push_back(!rotations.empty() && glm::dot(q, rotations.back()) < 0 ? -q : q);
      }
      std::vector<vec3> positions;
      for (const vec3 offset : track.offsets) positions.push_back(LocalPosition(joint, offset));
      channel(track.joint, "rotation", rotations, "VEC4");
      channel(track.joint, "translation", positions, "VEC3");
    }
    Push("animations", animation);
  }

  std::string Container() {
    if (!binary_.empty()) Push("buffers", {{"byteLength", binary_.size()}});
    std::string text = gltf_.dump();
    // A chunk must end on a multiple of 4, and JSON is padded with spaces, which a parser ignores.
    // View has already padded the binary block.
    text.append(-text.size() % 4, ' ');
    const auto word = [](size_t value) {
      return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    std::string chunks = word(text.size()) + "JSON" + text;
    if (!binary_.empty()) chunks += word(binary_.size()) + std::string("BIN\0", 4) + binary_;
    // A chunk's length counts only its data, but the file's length includes its own 12-byte
    // header. With 20 bytes of JSON and no binary, the chunk takes 8 + 20 = 28 bytes and the file
    // says 40.
    return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
  }

  const Model& model_;
  Json gltf_;
  std::string binary_;
  std::map<std::string, int> materials_;
};

}  // namespace

std::string EncodeGlb(const Model& model) { return GlbWriter(model).Write(); }

}  // namespace corvane::bake

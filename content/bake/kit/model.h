#pragma once

#include <string>
#include <vector>

#include "bake/kit/skeleton.h"
#include "bake/kit/surface.h"
#include "engine/core/json.h"
#include "engine/gfx/image.h"

namespace corvane::bake {

struct Material {
  std::string name;
  /// The members of the `.mat` file (docs/formats.md).
  Json settings = Json::object();
  /// When not empty, its texture.
  Image picture{};
};

struct Primitive {
  Surface surface;
  Material material;
};

/// What one renderer draws.
struct Mesh {
  std::string name;
  std::vector<Primitive> primitives;
  std::vector<std::string> morphNames{};
};

/// One joint's motion, sampled at the clip's rate; either list may be empty or hold a single value.
/// Both are relative to the rest pose, in the model's axes as the parent carries them.
struct Track {
  int joint = 0;
  std::vector<quat> rotations{};
  std::vector<vec3> offsets{};
};

struct Animation {
  std::string name;
  float samplesPerSecond = 30;
  std::vector<Track> tracks{};
};

struct Model {
  /// Meshes are skinned to these when there are any.
  std::vector<Joint> joints{};
  std::vector<Mesh> meshes{};
  std::vector<Animation> clips{};
  /// The first joint of each chain that swings freely.
  std::vector<int> springs{};
  /// Members for the part's `SpringBones`, such as its stiffness (docs/formats.md).
  Json cloth = Json::object();
};

/// Hangs a chain under `parent`: a joint at each of `points`; the last only marks its tip.
/// Returns the index of the first joint; the others follow it.
int AddSpringChain(Model& model, const std::string& name, int parent,
                   const std::vector<vec3>& points);

/// The bytes of a binary glTF file. It holds its materials and their pictures.
std::string EncodeGlb(const Model& model);

}  // namespace corvane::bake

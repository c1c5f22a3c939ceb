#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/model_clip.h"

namespace corvane {

class GltfFile;

/// Everything that a model holds, checked: each index here is in range.
struct ModelData {
  struct Joint {
    std::size_t node = 0;
    Mat4 inverseBind{1};
  };

  struct Node {
    std::string name;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    /// Null for a node that draws nothing. The next three go by its submeshes, morph targets and
    /// bones.
    std::shared_ptr<const Mesh> mesh;
    std::vector<std::size_t> materials;
    std::vector<float> morphWeights;
    std::vector<Joint> joints;
  };

  /// One node's place in the tree.
  struct Link {
    std::size_t node = 0;
    std::optional<std::size_t> parent;
  };

  struct Look {
    Material material;
    /// Members of a ".mat", to be laid over it once the assets that they name are in.
    Json extras = Json::object();
  };

  std::vector<Node> nodes;
  /// The nodes of the scene, each after its parent. Every joint of theirs is among them.
  std::vector<Link> tree;
  std::vector<Look> looks;
  std::vector<std::shared_ptr<ModelClip>> clips;
};

ModelData ReadGltfModel(const GltfFile& file);

}  // namespace corvane

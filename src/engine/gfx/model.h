#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/model_clip.h"
#include "engine/scene/object_template.h"

namespace corvane {

struct ModelData;

/// A glTF 2.0 model in the engine's space: what a ".glb" or ".gltf" loads as (docs/formats.md).
class Model : public ObjectSource {
 public:
  /// Files that it names are looked for in `folder`. Throws, naming the fault, when it is
  /// malformed.
  Model(std::span<const std::uint8_t> bytes, const std::filesystem::path& folder);
  ~Model() override;

  /// Its animations, in the file's order. "model.glb#name" refers to one of them.
  std::span<const std::shared_ptr<ModelClip>> Clips() const;

  /// An object for each node. A node with a mesh gets a MeshRenderer, or a SkinnedMeshRenderer when
  /// it has a skin or morph targets.
  void BuildInto(SceneObject& root) const override;

  std::vector<std::string> Dependencies() const override;
  void Link(const AssetSet& dependencies) override;
  std::shared_ptr<Asset> FindPart(std::string_view part) const override;

 private:
  std::unique_ptr<ModelData> data_;
};

}  // namespace corvane

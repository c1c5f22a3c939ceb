#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// An asset that brings objects of its own, and that a template's "model" member may name.
class ObjectSource : public Asset {
 public:
  /// Creates the objects below `root`, which is inactive.
  virtual void BuildInto(SceneObject& root) const = 0;
};

/// A tree of objects with their components and field values: an ".object.json" or ".scene.json".
class ObjectTemplate : public Asset {
 public:
  /// Throws when `text` is not a JSON object.
  explicit ObjectTemplate(std::string_view text);
  ~ObjectTemplate() override;

  /// A fresh copy, the last child of `parent`. Its components have woken when this returns.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

  /// A fresh root that is inactive, whatever the template says, so nothing of it has woken.
  SceneObject& InstantiateInactive() const;

  std::vector<std::string> Dependencies() const override;

  /// Writes nested templates out in place. Then builds the tree once, so that an unknown component,
  /// field or handler fails the load instead of a later use; a template with "parameters" is only
  /// a piece of others, and is checked with them.
  void Link(const AssetSet& dependencies) override;

 private:
  std::unique_ptr<nlohmann::ordered_json> root_;
  AssetSet assets_;
};

/// Every text in `json` that begins with "Assets/", without its "#part".
std::vector<std::string> FindAssetPaths(const nlohmann::ordered_json& json);

/// The template decoders and the scene's own components.
void RegisterSceneTypes();

}  // namespace corvane

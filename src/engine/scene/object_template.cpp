#include "engine/scene/object_template.h"

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/io/asset_loader.h"
#include "engine/scene/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/tree_builder.h"

namespace corvane {
namespace {

void CollectAssetPaths(const Json& json, std::vector<std::string>& paths) {
  if (json.is_structured()) {
    for (const Json& inner : json) CollectAssetPaths(inner, paths);
  } else if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    if (text.starts_with("Assets/")) paths.push_back(text.substr(0, text.find('#')));
  }
}

/// Replaces every text "$name" by the value of that name.
void Substitute(Json& json, const Json& values) {
  if (json.is_structured()) {
    for (Json& inner : json) Substitute(inner, values);
  } else if (json.is_string() && json.get_ref<const std::string&>().starts_with('$')) {
    const auto value = values.find(json.get<std::string>().substr(1));
    if (value != values.end()) json = *value;
  }
}

Json ApplyParameters(Json node, const Json* given) {
  Json values = node.value("parameters", Json::object());
  node.erase("parameters");
  if (given) {
    for (const auto& [key, value] : given->items()) {
      if (!values.contains(key)) Fail("unknown parameter '{}'", Excerpt(key));
      values[key] = value;
    }
  }
  Substitute(node, values);
  return node;
}

/// Lays the members of `node` over `base`: components merge field by field, children are appended.
Json Overlay(Json base, const Json& node) {
  for (const auto& [key, value] : node.items()) {
    if (key == "children" && base.contains(key)) {
      base[key].insert(base[key].end(), value.begin(), value.end());
    } else if (key != "template" && key != "with") {
      base[key].merge_patch(value);
    }
  }
  return base;
}

}  // namespace

std::vector<std::string> FindAssetPaths(const Json& json) {
  std::vector<std::string> paths;
  CollectAssetPaths(json, paths);
  return paths;
}

ObjectTemplate::ObjectTemplate(std::string_view text)
    : root_(std::make_unique<Json>(ParseJson(text))) {
  if (!root_->is_object()) Fail("a template is a JSON object");
}

ObjectTemplate::~ObjectTemplate() = default;

std::vector<std::string> ObjectTemplate::Dependencies() const { return FindAssetPaths(*root_); }

void ObjectTemplate::Link(const AssetSet& dependencies) {
  assets_ = dependencies;
  Expand(*root_);
  if (!root_->contains("parameters")) InstantiateInactive().Destroy();
}

void ObjectTemplate::Expand(Json& node) {
  if (!node.is_object()) return;
  if (node.contains("children")) {
    for (Json& child : node["children"]) Expand(child);
  }
  if (const Json* reference = FindMember(node, "template")) {
    const auto nested = assets_.Get<ObjectTemplate>(JsonToText(*reference));
    assets_.AddAll(nested->assets_);
    node = Overlay(ApplyParameters(*nested->root_, FindMember(node, "with")), node);
  }
}

SceneObject& ObjectTemplate::InstantiateInactive() const {
  if (!root_->contains("parameters")) return BuildTree(*root_, assets_, name);
  return BuildTree(ApplyParameters(*root_, nullptr), assets_, name);
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
  SceneObject& object = InstantiateInactive();
  object.SetParent(parent);
  const Json* active = FindMember(*root_, "active");
  object.SetActive(!active || *active != false);
  return object;
}

void RegisterSceneTypes() {
  for (const char* ending : {".object.json", ".scene.json"}) {
    Service<AssetLoader>().RegisterDecoder(ending, [](const std::filesystem::path&, Bytes content) {
      return std::make_shared<ObjectTemplate>(AsText(content));
    });
  }
  RegisterComponents<CapsuleCollider>();
}

}  // namespace corvane

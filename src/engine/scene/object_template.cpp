/*
 * Parses JSON templates, expands them and builds object trees from them. Link works bottom up:
 * each node that names a template becomes a copy of that template's content, with parameters
 * filled in and the node's own members laid over it. The expanded JSON and the collected assets
 * then go to BuildTree, for the trial build in Link and for every later instance.
 */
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
    // "Assets/a.png#b" yields "Assets/a.png"; without a '#', find returns npos and substr keeps
    // the whole text. Member names are not searched, only values.
    if (text.starts_with("Assets/")) paths.push_back(text.substr(0, text.find('#')));
  }
}

/// Bounds what nesting and parameters add to a template: a few small files could multiply without
/// end.
class Growth {
 public:
  /// Call it before `json` is copied in.
  const Json& Allow(const Json& json, int depth = 0) {
    // The total carries over from call to call, so all copies made with one Growth share the
    // limit, while the depth starts anew with each copied value.
    bytes_ += sizeof(Json) + (json.is_string() ? json.get_ref<const std::string&>().size() : 0);
    if (bytes_ > kMaxBytes) Fail("it expands to more than {} bytes", kMaxBytes);
    if (depth > kMaxDepth) Fail("it expands to more than {} levels", kMaxDepth);
    if (!json.is_structured()) return json;
    for (const Json& inner : json) Allow(inner, depth + 1);
    return json;
  }

 private:
  static constexpr size_t kMaxBytes = 1 << 21;
  static constexpr int kMaxDepth = 256;

  size_t bytes_ = 0;
};

/// Replaces every text "$name" by the value of that name.
void Substitute(Json& json, const Json& values, Growth& growth) {
  if (json.is_structured()) {
    for (Json& inner : json) Substitute(inner, values, growth);
  } else if (json.is_string() && json.get_ref<const std::string&>().starts_with('$')) {
    const auto value = values.find(json.get<std::string>().substr(1));
    // Only a whole text is replaced: "$size" becomes the value of "size" with its own JSON type,
    // while "big $size" stays. An unknown name also stays as written, and an inserted value is not
    // searched again.
    if (value != values.end()) json = growth.Allow(*value);
  }
}

Json ApplyParameters(Json node, const Json* given, Growth& growth) {
  Json values = node.value("parameters", Json::object());
  // The declarations go away with the expansion, so they do not end up in the node that uses the
  // template.
  node.erase("parameters");
  if (given) {
    for (const auto& [key, value] : given->items()) {
      // A value for an undeclared parameter fails here, so a misspelt name does not go unnoticed.
      if (!values.contains(key)) Fail("unknown parameter '{}'", Excerpt(key));
      values[key] = value;
    }
  }
  Substitute(node, values, growth);
  return node;
}

/// Lays the members of `node` over `base`: components merge field by field, children are appended.
Json Overlay(Json base, const Json& node) {
  for (const auto& [key, value] : node.items()) {
    if (key == "children" && base.contains(key)) {
      base[key].insert(base[key].end(), value.begin(), value.end());
    } else if (key != "template" && key != "with") {
      // A merge patch keeps what the node does not mention: {"x": 1, "y": 2} under {"y": 3} gives
      // {"x": 1, "y": 3}. A null inside the patch removes that member, and a list replaces the
      // whole list.
      base[key].merge_patch(value);
    }
  }
  return base;
}

/// Children come before their parent.
template <class Visit>
void ForEachNode(Json& node, const Visit& visit) {
  if (!node.is_object()) return;
  if (node.contains("children")) {
    // Since the children are done before the visit, those that a visit brings in are not visited
    // themselves.
    for (Json& child : node["children"]) ForEachNode(child, visit);
  }
  visit(node);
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
  Growth growth;
  ForEachNode(*root_, [&](Json& node) {
    const Json* reference = FindMember(node, "template");
    if (!reference) return;
    const auto nested = assets_.Get<ObjectTemplate>(JsonToText(*reference));
    // The copied content names assets of the nested template, and they are looked up in this
    // template's set from now on.
    assets_.AddAll(nested->assets_);
    // Copied as it stands, so the nested template must have been linked before this one.
    const Json& base = growth.Allow(*nested->root_);
    node = Overlay(ApplyParameters(base, FindMember(node, "with"), growth), node);
  });
  if (!root_->contains("parameters")) InstantiateInactive().Destroy();
}

SceneObject& ObjectTemplate::InstantiateInactive() const {
  if (!root_->contains("parameters")) return BuildTree(*root_, assets_, name);
  Growth growth;
  // Built on its own, the template uses its declared defaults. They are filled into a copy, so
  // root_ keeps its "$name" texts.
  return BuildTree(ApplyParameters(*root_, nullptr, growth), assets_, name);
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
  SceneObject& object = InstantiateInactive();
  // The parent is set while the object is still inactive, so its components wake in their final
  // place.
  object.SetParent(parent);
  const Json* active = FindMember(*root_, "active");
  // Only an explicit false leaves the object inactive; a missing member counts as true.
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

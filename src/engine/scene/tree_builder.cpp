#include "engine/scene/tree_builder.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_template.h"

namespace corvane {
namespace {

const Json::object_t& Members(const FieldValue& source) {
  if (!source.json.is_object()) Fail("{} is not an object", Excerpt(WriteJson(source.json)));
  return source.json.get_ref<const Json::object_t&>();
}

/// The members of one node that concern its own object; the rest is kept for the builder.
struct Node {
  SceneObject& object;
  std::optional<bool> active = {};
  std::shared_ptr<ObjectSource> model = {};
  std::optional<FieldValue> components = {}, nodes = {};
  std::vector<FieldValue> children = {};

  void Describe(Fields& fields) {
    using Value = const FieldValue&;
    fields.Add("name", object.name);
    fields.Add("active", active);
    fields.Add("model", model);
    fields.AddCustom("layer", [&](Value v) { object.layer = ReadLayer(v); });
    fields.AddCustom("position", [&](Value v) { object.SetLocalPosition(v.As<Vec3>()); });
    fields.AddCustom("rotation", [&](Value v) { object.SetLocalEuler(v.As<Vec3>()); });
    fields.AddCustom("scale", [&](Value v) { object.SetLocalScale(v.As<Vec3>()); });
    fields.AddCustom("components", [&](Value v) {
      components.emplace(FieldValue{v.json, v.assets});
    });
    fields.AddCustom("nodes", [&](Value v) { nodes.emplace(FieldValue{v.json, v.assets}); });
    fields.AddCustom("children", [&](Value v) { children = v.Elements(); });
  }
};

/// Creates all objects and components first and reads the fields afterwards, so that a field may
/// refer to anything in the tree.
class TreeBuilder {
 public:
  explicit TreeBuilder(SceneObject& root) : root_(root) {}

  void Build(const FieldValue& source) {
    try {
      BuildNode(root_, source);
      for (const auto& [component, fields] : unread_) {
        at_ = &component->Object();
        reading_ = component;
        Fields::Read({*fields, source.assets, at_}, *component);
      }
    } catch (const std::exception& error) {
      const std::string component = reading_ ? TypeName(typeid(*reading_)) + " on " : "";
      Fail("{}'{}': {}", component, at_->Path(), error.what());
    }
  }

 private:
  void BuildNode(SceneObject& object, const FieldValue& source) {
    at_ = &object;
    Node node{object};
    Fields::Read(source, node);
    if (node.active && &object != &root_) object.SetActive(*node.active);
    if (node.model) {
      node.model->BuildInto(object);
      object.ForEachInTree([&](SceneObject& made) { made.layer = object.layer; });
    }
    if (node.components) AddComponents(object, *node.components);
    for (const FieldValue& child : node.children) {
      SceneObject& made = SceneObject::Create("", &object);
      made.layer = object.layer;
      BuildNode(made, child);
    }
    if (node.nodes) AmendDescendants(object, *node.nodes);
  }

  void AddComponents(SceneObject& object, const FieldValue& source) {
    const auto& factories = Service<ComponentRegistry>().factories;
    for (const auto& [type, fields] : Members(source)) {
      const auto factory = factories.find(type);
      if (factory == factories.end()) Fail("unknown component '{}'", Excerpt(type));
      Component* component = amending_ ? FindExisting(object, *factory->second.type) : nullptr;
      unread_.emplace_back(component ? component : &factory->second.add(object), &fields);
    }
  }

  static Component* FindExisting(const SceneObject& object, const std::type_info& type) {
    for (const auto& component : object.Components()) {
      const Component& existing = *component;
      if (typeid(existing) == type) return component.get();
    }
    return nullptr;
  }

  void AmendDescendants(SceneObject& object, const FieldValue& source) {
    const bool wasAmending = std::exchange(amending_, true);
    for (const auto& [name, node] : Members(source)) {
      at_ = &object;
      SceneObject* target = object.FindDescendant(name);
      if (!target) Fail("there is no object '{}'", Excerpt(name));
      BuildNode(*target, {node, source.assets});
    }
    amending_ = wasAmending;
  }

  SceneObject& root_;
  std::vector<std::pair<Component*, const Json*>> unread_;
  bool amending_ = false;
  SceneObject* at_ = nullptr;
  const Component* reading_ = nullptr;
};

}  // namespace

int ReadLayer(const FieldValue& source) {
  const std::optional<int> layer = source.IsText() ? FindLayer(source.Text()) : source.As<int>();
  if (!layer || *layer < 0 || *layer >= kLayerCount) Fail("unknown layer '{}'", source.Text());
  return *layer;
}

SceneObject& BuildTree(const Json& node, const AssetSet& assets, const std::string& defaultName) {
  SceneObject& root = SceneObject::Create(defaultName);
  root.SetActive(false);
  try {
    TreeBuilder(root).Build({node, assets});
  } catch (...) {
    root.Destroy();
    throw;
  }
  return root;
}

}  // namespace corvane

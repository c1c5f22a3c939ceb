/*
 * Reads component fields from a template's JSON and resolves the objects and handlers that it
 * names. A `Fields` with a source serves `Describe` for filling in values and records each one it
 * hands out, so that `CheckAllKnown` can fail on the rest. A `Fields` without a source uses the
 * same `Describe` to look for a handler.
 */
#include "engine/scene/fields.h"

#include <algorithm>
#include <cmath>

#include "engine/core/json.h"

namespace corvane {
namespace {

// `expected` ends the sentence "... is not ...", as "a list" or "in range" do.
[[noreturn]] void FailKind(const FieldValue& source, std::string_view expected) {
  Fail("{} is not {}", Excerpt(WriteJson(source.json)), expected);
}

template <int N>
void ReadVector(const FieldValue& source, glm::vec<N, float>& value) {
  // A single number fills every component: 2 gives (2, 2, 2) for a `Vec3`. A list needs exactly N
  // numbers.
  if (source.json.is_number()) return void(value = glm::vec<N, float>(source.As<float>()));
  if (!source.IsList() || source.json.size() != N) FailKind(source, fmt::format("{} numbers", N));
  for (int i = 0; i < N; ++i) value[i] = FieldValue{source.json[i], source.assets}.As<float>();
}

SceneObject& ResolvePath(SceneObject* owner, std::string_view path) {
  if (owner && path == ".") return *owner;
  const std::vector<std::string_view> names = Split(path, '/');
  // Searches from the owner outwards, in each scope first below it and then the scope itself. For
  // "Panel/Title" the first name picks the panel and each further name is sought below the last
  // find. If a later name is missing, the search goes on from the parent. Without an owner it
  // fails.
  for (SceneObject* scope = owner; scope; scope = scope->Parent()) {
    SceneObject* found = scope->FindDescendant(names[0]);
    if (!found && scope->name == names[0]) found = scope;
    for (size_t i = 1; found && i < names.size(); ++i) found = found->FindDescendant(names[i]);
    if (found) return *found;
  }
  Fail("there is no object '{}'", Excerpt(path));
}

}  // namespace

bool FieldValue::IsNull() const { return json.is_null(); }
bool FieldValue::IsText() const { return json.is_string(); }
bool FieldValue::IsList() const { return json.is_array(); }
std::string FieldValue::Text() const { return JsonToText(json); }

std::vector<FieldValue> FieldValue::Elements() const {
  if (!IsList()) FailKind(*this, "a list");
  std::vector<FieldValue> elements;
  for (const Json& element : json) elements.push_back({element, assets, owner});
  return elements;
}

SceneObject& FieldValue::FindObject() const { return ResolvePath(owner, Text()); }

BoundHandler FieldValue::FindHandler() const {
  const std::string text = Text();
  const size_t colon = text.rfind(':');
  // "Panel:Close" asks for "Close" from the object "Panel" upwards. Without a colon, `npos + 1`
  // wraps to 0, so the whole text is the name and the search starts at the owner.
  const std::string name = text.substr(colon + 1);
  const SceneObject* object =
      colon == text.npos ? owner : &ResolvePath(owner, text.substr(0, colon));
  for (; object; object = object->Parent()) {
    if (BoundHandler handler = corvane::FindHandler(*object, name)) return handler;
  }
  Fail("unknown handler '{}'", Excerpt(text));
}

// Keeps only a pointer, so `source` has to outlive this object.
Fields::Fields(const FieldValue& source) : source_(&source) {
  if (!source.json.is_object()) FailKind(source, "an object");
}

BoundHandler Fields::FindHandler(Component& component, std::string_view name) {
  Fields fields;
  fields.asked_ = &component;
  fields.wanted_ = name;
  component.Describe(fields);
  return std::move(fields.found_);
}

const Json* Fields::Take(std::string_view name) {
  // Without a source there is nothing to read; this is the case when `FindHandler` runs
  // `Describe`.
  if (!source_) return nullptr;
  for (const auto& [key, value] : source_->json.get_ref<const Json::object_t&>()) {
    // Records the value's address, which `CheckAllKnown` compares. Both loops therefore go over
    // the JSON by reference; a copy would have other addresses.
    if (key == name) return taken_.emplace_back(&value);
  }
  return nullptr;
}

void Fields::ReadEnabled(Component& component) {
  // `SetEnabled` can run steps at once, so it is called only when `Add` reports the field.
  if (bool enabled = true; Add("enabled", enabled)) component.SetEnabled(enabled);
}

// Call it after all fields have been taken, or it reports valid ones as unknown. It needs a
// source.
void Fields::CheckAllKnown() const {
  for (const auto& [key, value] : source_->json.get_ref<const Json::object_t&>()) {
    if (std::ranges::find(taken_, &value) == taken_.end()) Fail("unknown field '{}'", Excerpt(key));
  }
}

void ReadField(const FieldValue& source, bool& value) {
  if (!source.json.is_boolean()) FailKind(source, "true or false");
  value = source.json.get<bool>();
}

void ReadField(const FieldValue& source, int& value) { value = JsonToInt(source.json); }

void ReadField(const FieldValue& source, float& value) {
  const double number = JsonToDouble(source.json);
  // The limit also keeps the cast below within the range of float.
  if (std::abs(number) > 1e30) FailKind(source, "in range");
  value = static_cast<float>(number);
}

void ReadField(const FieldValue& source, std::string& value) { value = source.Text(); }
void ReadField(const FieldValue& source, Vec2& value) { ReadVector(source, value); }
void ReadField(const FieldValue& source, Vec3& value) { ReadVector(source, value); }
void ReadField(const FieldValue& source, Vec4& value) { ReadVector(source, value); }

void ReadField(const FieldValue& source, Color& value) {
  if (source.IsList()) {
    // A list needs all four channels, alpha included.
    const Vec4 channels = source.As<Vec4>();
    value = {channels.r, channels.g, channels.b, channels.a};
  } else if (const auto color = TryParseHtmlColor(source.Text())) {
    value = *color;
  } else {
    FailKind(source, "a colour");
  }
}

void ReadField(const FieldValue& source, Ref<SceneObject>& value) {
  // Null clears the reference, while a path that leads nowhere fails.
  value = source.IsNull() ? nullptr : &source.FindObject();
}

}  // namespace corvane

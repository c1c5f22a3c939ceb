/*
 * Checks the raw JSON of a glTF file before it is trusted to have the expected types. The text is
 * parsed under a depth limit, then the tree is walked and each member whose name is in the table
 * is tested with the predicate of its rule. Names that the table lacks are let through, and no
 * member is required to be present.
 */
#include "engine/gfx/gltf_schema.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace corvane {
namespace {

using Value = nlohmann::json;

/// Far deeper than glTF nests, and shallow enough for every recursive reader.
constexpr int kMaxDepth = 32;

bool IsIndex(const Value& v) {
  // The parser stores 7 as unsigned, but -1 as signed and 7.0 as floating point, so neither of
  // those passes. The upper bound lets the value fit an int.
  return v.is_number_unsigned() && v <= std::numeric_limits<int>::max();
}
bool IsNumber(const Value& v) {
  // A number such as 1e39 is valid JSON but has no finite float, so it is refused here.
  return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
}
bool IsText(const Value& v) { return v.is_string(); }
bool IsObject(const Value& v) { return v.is_object(); }
template <bool (*Element)(const Value&)>
bool IsListOf(const Value& v) {
  return v.is_array() && std::all_of(v.begin(), v.end(), Element);
}
template <bool (*Element)(const Value&)>
bool IsMapOf(const Value& v) {
  return v.is_object() && std::all_of(v.begin(), v.end(), Element);
}
// These two names mean one thing in one place, and another elsewhere.
bool IsScale(const Value& v) { return IsNumber(v) || IsListOf<IsNumber>(v); }
// In a primitive this is the number of an accessor, in a sparse accessor an object.
bool IsIndices(const Value& v) { return IsIndex(v) || IsObject(v); }

struct Rule {
  bool (*holds)(const Value&);
  // Completes the error text, as in "mesh" is not an index.
  std::string_view wanted;
  /// The members that it applies to, each between spaces.
  std::string_view members;
};

constexpr std::array kRules = {
    Rule{IsIndex, "an index",
         " buffer bufferView byteLength byteOffset byteStride componentType count index input "
         "inverseBindMatrices material mesh mode node output sampler scene skin source texCoord "},
    Rule{IsIndices, "an index", " indices "},
    Rule{IsText, "a text", " alphaMode interpolation name path type uri "},
    Rule{IsNumber, "a number", " alphaCutoff metallicFactor roughnessFactor "},
    Rule{IsScale, "a scale", " scale "},
    Rule{IsObject, "an object", " baseColorTexture pbrMetallicRoughness sparse values "},
    Rule{IsListOf<IsIndex>, "a list of indices", " children joints "},
    Rule{IsListOf<IsNumber>, "a list of numbers",
         " baseColorFactor matrix rotation translation weights "},
    Rule{IsListOf<IsObject>, "a list of objects",
         " accessors animations buffers bufferViews channels images materials meshes primitives "
         "samplers scenes skins textures "},
    Rule{IsListOf<IsMapOf<IsIndex>>, "a list of attribute sets", " targets "},
    Rule{IsMapOf<IsIndex>, "a set of attributes", " attributes "},
    Rule{IsMapOf<IsObject>, "a set of objects", " extensions "},
};

void CheckMembers(const Value& value) {
  // Elements of an array have no name to look up, so only the objects inside them are checked. The
  // recursion is bounded by the depth limit of the parse.
  if (value.is_array()) std::for_each(value.begin(), value.end(), CheckMembers);
  if (!value.is_object()) return;
  for (const auto& [name, member] : value.items()) {
    // With a space on both sides only whole names match: " mesh " is not found in " meshes ".
    const std::string word = ' ' + name + ' ';
    for (const Rule& rule : kRules) {
      if (rule.members.find(word) != std::string_view::npos && !rule.holds(member)) {
        Fail("\"{}\" is not {}", name, rule.wanted);
      }
    }
    // The content of these two is not laid down by glTF itself and may use the same names for
    // other things, so it is not searched.
    if (name != "extras" && name != "extensions") CheckMembers(member);
  }
}

}  // namespace

void CheckGltfSchema(std::span<const std::uint8_t> text) {
  // The parser calls this as it goes, so text nested too deeply is refused during the parse,
  // before CheckMembers recurses into it. Returning true keeps the value.
  const auto limitDepth = [](int depth, Value::parse_event_t, Value&) {
    if (depth > kMaxDepth) Fail("its JSON is nested deeper than {}", kMaxDepth);
    return true;
  };
  // The last argument turns parse exceptions off. Malformed text then gives a discarded value,
  // which is not an object and fails in the next line.
  const Value document = Value::parse(text.begin(), text.end(), limitDepth, false);
  if (!document.is_object()) Fail("not a glTF model: it holds no well-formed JSON object");
  CheckMembers(document);
}

}  // namespace corvane

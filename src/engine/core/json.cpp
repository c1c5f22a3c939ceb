/*
 * Wraps the JSON library so that its failures surface as `Error`, and reads scalars leniently.
 * `ParseJson` checks the depth before it parses, which bounds the recursion of later copies and
 * writes. The `JsonTo` functions accept a number or its text and end in `FailKind`, which quotes
 * an excerpt of the offending value.
 */
#include "engine/core/json.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

// Copying and writing a value recurse, so depth is what could overflow the stack.
void CheckDepth(std::string_view text) {
  constexpr int kMaxDepth = 128;
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Steps over the escaped character, so that an escaped quote doesn't end the string and
      // brackets after it aren't counted.
      if (c == '\\') ++i;
      inString = c != '"';
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) Fail("JSON is nested more than {} deep", kMaxDepth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

[[noreturn]] void FailKind(const Json& json, std::string_view expected) {
  Fail("{} is not {}", Excerpt(WriteJson(json)), expected);
}

}  // namespace

Json ParseJson(std::string_view text) {
  CheckDepth(text);
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The library's message quotes the input, which may hold a secret or invalid UTF-8.
    Fail("invalid JSON at byte {}", error.byte);
  } catch (const Json::exception&) {
    Fail("invalid JSON: a number is out of range");
  }
}

std::string WriteJson(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& json, std::string_view key) {
  if (!json.is_object()) return nullptr;
  for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
    // The first match decides. The pointer leads into `json`, so it is valid only while that
    // member stays in place.
    if (name == key) return value.is_null() ? nullptr : &value;
  }
  return nullptr;
}

std::string JsonToText(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  // Numbers and booleans give their JSON spelling, such as 7 or true; null, arrays and objects
  // fail.
  if (json.is_number() || json.is_boolean()) return json.dump();
  FailKind(json, "a text");
}

int64_t JsonToInt64(const Json& json) {
  if (json.is_number_float()) {
    const double value = json.get<double>();
    // Casting a double outside the 64-bit range is undefined, hence the bound. 3.0 gives 3, while
    // 2.5 goes on to the error.
    if (value == std::trunc(value) && std::abs(value) < 0x1p63) return static_cast<int64_t>(value);
  } else if (json.is_number() || json.is_string()) {
    // Integers go through their text, so that 7 and "7" meet the same parser and range check.
    if (const auto value = TryParseInt64(JsonToText(json))) return *value;
  }
  FailKind(json, "a whole number");
}

int32_t JsonToInt(const Json& json) {
  const int64_t value = JsonToInt64(json);
  // 3000000000 fits in 64 bits but not in 32, so it fails here instead of wrapping.
  if (!std::in_range<int32_t>(value)) FailKind(json, "a 32-bit number");
  return static_cast<int32_t>(value);
}

double JsonToDouble(const Json& json) {
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) {
    if (const auto value = TryParseDouble(json.get_ref<const std::string&>())) return *value;
  }
  FailKind(json, "a number");
}

}  // namespace corvane

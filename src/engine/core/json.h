#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

/// Objects keep their members in insertion order.
using Json = nlohmann::ordered_json;

/// Throws an `Error` for text that is not JSON, not UTF-8, or nested more than 128 deep.
Json ParseJson(std::string_view text);

/// Compact text; invalid UTF-8 in a string becomes U+FFFD instead of failing.
std::string WriteJson(const Json& json);

/// The member `key`, or null when it is absent or JSON null, or `json` is not an object.
const Json* FindMember(const Json& json, std::string_view key);

// A scalar reads as number or text alike: 7 and "7" both give 7, or "7". A value of another kind or
// out of range throws an `Error` that quotes it.
std::string JsonToText(const Json& json);
int32_t JsonToInt(const Json& json);
int64_t JsonToInt64(const Json& json);
double JsonToDouble(const Json& json);

}  // namespace corvane

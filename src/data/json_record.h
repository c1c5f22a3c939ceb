#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/json_members.h"
#include "engine/core/error.h"
#include "engine/core/json.h"

// Reads and writes records that list their members with CORVANE_JSON_MEMBERS. A member that is
// missing or null keeps its default, an unknown one is ignored, and a list drops its nulls. A value
// of the wrong kind throws an `Error` that names the member, except in a `Lenient` member: that one
// is left absent and noted among the skipped.
namespace corvane {

/// What a read left out: one text for each `Lenient` member whose value did not fit, naming the
/// member as a failure would ("price: this string does not fit").
using Skipped = std::vector<std::string>;

template <class T>
inline constexpr bool kIsLenient = false;
template <class T>
inline constexpr bool kIsLenient<Lenient<T>> = true;

template <class T>
concept JsonRecord = requires {
  T::kRecordName;
};

/// An optional or a shared record.
template <class T>
concept Nullable = requires(T value) {
  value.reset();
  *value;
};

template <class T>
T ReadScalar(const Json& json) try {
  if constexpr (std::is_same_v<T, std::string>) {
    return JsonToText(json);
  } else if constexpr (std::is_same_v<T, bool>) {
    return json.is_boolean() ? json.get<bool>() : JsonToInt(json) != 0;
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return JsonToInt64(json);
  } else {
    return static_cast<T>(JsonToInt(json));
  }
} catch (const Error&) {
  // Not passed on, since it quotes the value: a reply may hold a token.
  Fail("this {} does not fit", json.type_name());
}

/// Puts the member's name in front of what was skipped inside it, as a failure has it.
inline void NameSkipped(std::string_view name, std::span<std::string> inside) {
  for (std::string& what : inside) what = fmt::format("{}: {}", name, what);
}

/// Without `skipped`, what `Lenient` members leave out goes unnoted.
template <class T>
void ReadJson(const Json& json, T& value, Skipped* skipped = nullptr) {
  if constexpr (JsonRecord<T>) {
    if (!json.is_object()) Fail("{} is not an object", T::kRecordName);
    value.VisitJsonMembers([&json, skipped](std::string_view name, auto& field) {
      const size_t firstSkipped = skipped ? skipped->size() : 0;
      try {
        if (const Json* member = FindMember(json, name)) ReadJson(*member, field, skipped);
      } catch (const Error& error) {
        Fail("{}: {}", name, error.what());
      }
      if (skipped) NameSkipped(name, std::span(*skipped).subspan(firstSkipped));
    });
  } else if constexpr (std::is_same_v<T, std::string> || std::is_scalar_v<T>) {
    value = ReadScalar<T>(json);
  } else if constexpr (requires { value.emplace_back(); }) {
    if (!json.is_array()) Fail("not a list");
    value.clear();
    for (const Json& element : json) {
      if (!element.is_null()) ReadJson(element, value.emplace_back(), skipped);
    }
  } else if constexpr (requires { typename T::element_type; }) {
    value = std::make_shared<typename T::element_type>();
    ReadJson(json, *value, skipped);
  } else if constexpr (kIsLenient<T>) {
    const size_t firstSkipped = skipped ? skipped->size() : 0;
    try {
      ReadJson(json, value.emplace(), skipped);
    } catch (const Error& error) {
      value.reset();
      if (!skipped) return;
      // What it skipped inside is gone with it.
      skipped->resize(firstSkipped);
      skipped->emplace_back(error.what());
    }
  } else {
    ReadJson(json, value.emplace(), skipped);
  }
}

template <class T>
Json MakeJson(const T& value) {
  if constexpr (JsonRecord<T>) {
    Json object = Json::object();
    value.VisitJsonMembers([&object](std::string_view name, const auto& field) {
      object[std::string(name)] = MakeJson(field);
    });
    return object;
  } else if constexpr (Nullable<T>) {
    return value ? MakeJson(*value) : Json();
  } else if constexpr (requires(T list) { list.emplace_back(); }) {
    Json list = Json::array();
    for (const auto& element : value) list.push_back(MakeJson(element));
    return list;
  } else {
    return value;
  }
}

/// The record that `json` describes; null for JSON null.
template <JsonRecord T>
std::shared_ptr<T> ReadRecord(const Json& json, Skipped* skipped = nullptr) {
  std::shared_ptr<T> record;
  if (!json.is_null()) ReadJson(json, record, skipped);
  return record;
}

}  // namespace corvane

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

/// Inside a record: names the fields that are exchanged as JSON members of the same names, in the
/// order in which they are written. data/json_record.h reads and writes such records.
#define CORVANE_JSON_MEMBERS(Record, ...)                                  \
  static constexpr std::string_view kRecordName = #Record;                 \
  void VisitJsonMembers(auto&& visit) {                                    \
    ::corvane::VisitNamed(visit, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                                        \
  void VisitJsonMembers(auto&& visit) const {                              \
    ::corvane::VisitNamed(visit, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

namespace corvane {

/// An optional member that a back-end may fill with what does not read as a `T`, such as "" for a
/// number that it does not know. Such a value leaves the member absent, and the rest of the record
/// still counts. Written like any optional.
template <class T>
struct Lenient : std::optional<T> {
  using std::optional<T>::optional;
  using std::optional<T>::operator=;
};

/// Calls `visit(name, field)` for each field; `names` lists them as "a, b, c".
template <class Visitor, class... Fields>
void VisitNamed([[maybe_unused]] Visitor& visit, std::string_view names, Fields&... fields) {
  [[maybe_unused]] auto nextName = [&names] {
    const std::string_view name = names.substr(0, names.find(','));
    const size_t next = names.find_first_not_of(", ", name.size());
    names.remove_prefix(next == std::string_view::npos ? names.size() : next);
    return name;
  };
  (visit(nextName(), fields), ...);
}

}  // namespace corvane

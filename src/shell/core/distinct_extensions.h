#pragma once

#include <functional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace corvane::DistinctExtensions {

/// The elements of `source` in their order, keeping only the first of each key.
template <std::ranges::input_range Range, class KeySelector>
auto Distinct(const Range& source, KeySelector keySelector) {
  using Element = std::ranges::range_value_t<Range>;
  std::unordered_set<std::decay_t<std::invoke_result_t<KeySelector, const Element&>>> seen;
  std::vector<Element> result;
  for (const Element& element : source) {
    if (seen.insert(std::invoke(keySelector, element)).second) result.push_back(element);
  }
  return result;
}

}  // namespace corvane::DistinctExtensions

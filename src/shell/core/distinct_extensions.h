#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace corvane {

/// Hashes and compares the elements that pointers lead to by a key of theirs.
template <class KeySelector>
struct CommonEqualityComparer {
  size_t operator()(const auto* element) const {
    const auto& key = std::invoke(keySelector, *element);
    return std::hash<std::decay_t<decltype(key)>>()(key);
  }
  bool operator()(const auto* a, const auto* b) const {
    return std::invoke(keySelector, *a) == std::invoke(keySelector, *b);
  }

  KeySelector keySelector;
};

namespace DistinctExtensions {

/// The elements of `source` in their order, keeping only the first of each key.
template <class Element, class KeySelector>
std::vector<Element> Distinct(const std::vector<Element>& source, KeySelector keySelector) {
  using Comparer = CommonEqualityComparer<KeySelector>;
  const Comparer comparer{keySelector};
  std::unordered_set<const Element*, Comparer, Comparer> seen(source.size(), comparer, comparer);
  std::vector<Element> result;
  for (const Element& element : source) {
    if (seen.insert(&element).second) result.push_back(element);
  }
  return result;
}

}  // namespace DistinctExtensions
}  // namespace corvane

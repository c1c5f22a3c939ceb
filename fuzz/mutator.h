#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace corvane::fuzz {

/// Damages inputs at random. Most damage keeps the syntax whole, so that it gets past the parser:
/// it knows JSON, also inside a text, Base64 or a binary glTF file, and the fields of plain text.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  /// `input` with one change.
  std::string Mutate(std::string input);

  /// From 0 to `limit` - 1.
  size_t Below(size_t limit) { return random_() % limit; }
  bool OneIn(size_t count) { return Below(count) == 0; }
  template <class Range>
  const auto& OneOf(const Range& range) {
    return std::data(range)[Below(std::size(range))];
  }

 private:
  std::string MutateBytes(std::string bytes);
  std::string MutateField(std::string text);
  std::string MutateModel(std::string file);
  void MutateJson(Json& root);
  void MutateContainer(Json& container);
  std::string MutateText(const std::string& text);

  std::mt19937 random_;
};

}  // namespace corvane::fuzz

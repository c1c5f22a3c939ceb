#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::fuzz {

/// One way for outside data into the library.
struct Target {
  /// Sound inputs, from the pack and the development back-end.
  std::vector<std::string> seeds;
  /// Throws an `Error` when it refuses the input. Any other way of not returning is a finding.
  std::function<void(const std::string& input)> run;
};

/// By name, the function that sets each target up. Only one may exist at a time.
std::map<std::string_view, Target (*)()> Targets();

}  // namespace corvane::fuzz

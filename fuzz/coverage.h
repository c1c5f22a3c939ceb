#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane::fuzz {

constexpr size_t kEdgeCount = 1 << 18;

/// While not null, `kEdgeCount` counters of how often the library took each branch, by its hash.
/// They count only in a build with CORVANE_FUZZ_COVERAGE.
extern uint8_t* edgeCounters;

}  // namespace corvane::fuzz

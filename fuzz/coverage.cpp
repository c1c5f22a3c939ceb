#include "coverage.h"

namespace corvane::fuzz {

uint8_t* edgeCounters = nullptr;

/// The compiler calls this at the start of every basic block.
extern "C" [[gnu::no_sanitize("address", "undefined")]] void __sanitizer_cov_trace_pc() {
  if (!edgeCounters) return;
  thread_local size_t previous = 0;
  const auto address = reinterpret_cast<uint64_t>(__builtin_return_address(0));
  const size_t block = (address * 0x9E3779B97F4A7C15) >> 40;
  ++edgeCounters[(block ^ previous) % kEdgeCount];
  previous = block >> 1;
}

}  // namespace corvane::fuzz

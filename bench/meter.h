#pragma once

#include <functional>

namespace corvane::bench {

/// What a piece of work cost the thread that ran it.
struct Cost {
  double ms = 0;           ///< By the wall clock, with the rasteriser.
  double ownMs = 0;        ///< Processor time, without the rasteriser.
  double allocations = 0;  ///< Without the rasteriser's.
};

/// Runs `work` on this thread. Calls do not nest.
Cost Measure(const std::function<void()>& work);

/// The most memory that the process has had resident.
double PeakMegabytes();

}  // namespace corvane::bench

#pragma once

#include <functional>

namespace corvane::bench {

/// What a piece of work cost the thread that ran it.
struct Cost {
  double ms = 0;  ///< By the wall clock, with the GL driver.
  /// The module's own work: processor time outside every GL call (those in gl_calls.h), and
  /// without what the meter's readings of the thread's clock cost it.
  double ownMs = 0;
  double allocations = 0;  ///< Without the GL driver's.
};

/// Runs `work` on this thread, and does nothing else in it: the meter's part is to read the clock
/// around it and around each GL call. Calls do not nest.
Cost Measure(const std::function<void()>& work);

/// The most memory that the process has had resident.
double PeakMegabytes();
/// The memory that the process has resident now.
double ResidentMegabytes();

}  // namespace corvane::bench

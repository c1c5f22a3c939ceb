#include "meter.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/core/error.h"

namespace corvane::bench {
namespace {

thread_local double allocations = 0;
thread_local double rasteriserMs = 0;
thread_local double clockReads = 0;

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ThreadMilliseconds() {
  ++clockReads;
  return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// What reading the thread's clock costs it now: a system call, dear enough to show in a frame
/// when every GL call reads it twice. From one reading to the next lies the cost of one.
double ClockReadMs() {
  constexpr int kReads = 64;
  const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  for (int read = 1; read < kReads; ++read) Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  return (Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start) / kReads;
}

/// Keeps a GL call's time and allocations off the module's account.
class Rasterising {
 public:
  Rasterising() : allocationsBefore_(allocations), start_(ThreadMilliseconds()) {}
  ~Rasterising() {
    rasteriserMs += ThreadMilliseconds() - start_;
    allocations = allocationsBefore_;
  }
  Rasterising(const Rasterising&) = delete;
  Rasterising& operator=(const Rasterising&) = delete;

 private:
  double allocationsBefore_;
  double start_;
};

}  // namespace

Cost Measure(const std::function<void()>& work) {
  allocations = rasteriserMs = clockReads = 0;
  const double wall = Milliseconds(CLOCK_MONOTONIC);
  const double processor = ThreadMilliseconds();
  work();
  const double processorMs = ThreadMilliseconds() - processor;
  const double wallMs = Milliseconds(CLOCK_MONOTONIC) - wall;
  // A reading costs the thread time before and after the moment that it reads. Of a pair around a
  // GL call, or around the work, one reading's worth falls outside it and would count as the
  // module's. The wall clock's readings cost too little to count.
  const double ownMs = processorMs - rasteriserMs - clockReads / 2 * ClockReadMs();
  return {wallMs, ownMs, allocations};
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  Fail("/proc/self/status tells no resident size");
}

// The linker sends the module's GL calls to __wrap_..., and those of __real_... to the driver.
#define GL_CALL(name, result, parameters, arguments) \
  extern "C" result __real_##name parameters;        \
  extern "C" result __wrap_##name parameters {       \
    const Rasterising rasterising;                   \
    return __real_##name arguments;                  \
  }
#include "gl_calls.h"
#undef GL_CALL

// Counted here, below operator new, so that the C libraries' allocations show as well.
#define COUNTED_ALLOCATOR(name, parameters, ...)                             \
  extern "C" void* __libc_##name parameters;                                 \
  extern "C" [[gnu::visibility("default")]] void* name parameters noexcept { \
    ++allocations;                                                           \
    return __libc_##name(__VA_ARGS__);                                       \
  }

COUNTED_ALLOCATOR(malloc, (std::size_t size), size)
COUNTED_ALLOCATOR(calloc, (std::size_t count, std::size_t size), count, size)
COUNTED_ALLOCATOR(realloc, (void* block, std::size_t size), block, size)

}  // namespace corvane::bench

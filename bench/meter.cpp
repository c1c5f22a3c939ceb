#include "meter.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <cstddef>
#include <ctime>

namespace corvane::bench {
namespace {

thread_local double allocations = 0;
thread_local double rasteriserMs = 0;

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Reading a thread's clock is a system call, dear enough to show in a frame's own work.
const double kClockReadMs = [] {
  constexpr int kReads = 1000;
  const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  double end = start;
  for (int read = 0; read < kReads; ++read) end = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  return (end - start) / kReads;
}();

/// Keeps a GL call's time and allocations off the module's account.
template <class... Arguments>
void Rasterise(void (*call)(Arguments...), Arguments... arguments) {
  const double allocationsBefore = allocations;
  const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  call(arguments...);
  rasteriserMs += Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start + kClockReadMs;
  allocations = allocationsBefore;
}

}  // namespace

Cost Measure(const std::function<void()>& work) {
  allocations = rasteriserMs = 0;
  const double wall = Milliseconds(CLOCK_MONOTONIC);
  const double processor = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  work();
  const double ownMs = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - processor - rasteriserMs;
  return {Milliseconds(CLOCK_MONOTONIC) - wall, ownMs, allocations};
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The linker sends the module's calls to __wrap_..., and those of __real_... to the driver.
#define RASTERISER_CALL(name, parameters, ...) \
  extern "C" void __real_##name parameters;    \
  extern "C" void __wrap_##name parameters { Rasterise(__real_##name __VA_OPT__(, ) __VA_ARGS__); }

RASTERISER_CALL(glBlitFramebuffer,
                (GLint a, GLint b, GLint c, GLint d, GLint e, GLint f, GLint g, GLint h,
                 GLbitfield mask, GLenum filter),
                a, b, c, d, e, f, g, h, mask, filter)
RASTERISER_CALL(glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),
                target, size, data, usage)
RASTERISER_CALL(glClear, (GLbitfield mask), mask)
RASTERISER_CALL(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* first), mode,
                count, type, first)
RASTERISER_CALL(glFinish, ())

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

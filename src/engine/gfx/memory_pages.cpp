#include "engine/gfx/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <memory>

namespace corvane {
namespace {

constexpr std::size_t kLargeBlock = 512 * 1024;

/// Only for the pages that lie wholly inside the block. A system may refuse, which does no harm.
void Advise(void* block, std::size_t size, int advice) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  if (size >= kLargeBlock && std::align(page, page, block, size)) {
    madvise(block, size - size % page, advice);
  }
}

}  // namespace

void ClaimPages(void* block, std::size_t size) { Advise(block, size, MADV_POPULATE_WRITE); }

void ReturnPages(void* block, std::size_t size) { Advise(block, size, MADV_DONTNEED); }

}  // namespace corvane

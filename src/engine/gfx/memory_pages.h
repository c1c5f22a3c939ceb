#pragma once

// Hints to the system about a large block of the heap. They leave small blocks alone.

#include <cstddef>

namespace corvane {

/// The block is about to be written whole. Mapping it in one go takes a third of the time of a
/// fault on each page.
void ClaimPages(void* block, std::size_t size);

/// The block is about to be freed, and its content is lost. Otherwise the heap of the worker that
/// allocated it would keep it resident.
void ReturnPages(void* block, std::size_t size);

}  // namespace corvane

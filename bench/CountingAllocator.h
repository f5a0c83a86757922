#pragma once
// Replaces the global allocation functions with counting ones. Include it
// in exactly one source of a benchmark program.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace benchsupport {
/// Allocations since the program started.
inline std::uint64_t g_allocations = 0;
}  // namespace benchsupport

// g++ sees the inlined malloc/free pair and warns of a mismatch that is not one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++benchsupport::g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

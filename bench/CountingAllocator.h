#pragma once
// Replaces the global allocation functions with counting ones. Include it
// in exactly one source of a benchmark program.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace benchsupport {
/// Allocations since the program started: operator new, and malloc and its
/// kin, which the C libraries (fonts, SDL) call.
inline std::uint64_t g_allocations = 0;
}  // namespace benchsupport

// glibc's own entry points: the ones below stand in front of them for the
// whole process, the shared libraries included.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
extern "C" void* malloc(std::size_t size) {
  ++benchsupport::g_allocations;
  return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t n, std::size_t size) {
  ++benchsupport::g_allocations;
  return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, std::size_t size) {
  ++benchsupport::g_allocations;
  return __libc_realloc(p, size);
}

// g++ sees the inlined malloc/free pair and warns of a mismatch that is not one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (void* p = std::malloc(size ? size : 1)) return p;  // counted there
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

#pragma once

// Counts every call of the malloc family in the process whose one source file
// includes this, the C libraries' (SDL, SDL_ttf, freetype, harfbuzz, libpng)
// as well as operator new's, so that a frame can be checked for allocating
// nothing at all. The executable's own malloc is the one every library binds
// to; it hands on to glibc's. Under the address sanitizer, which owns the
// heap, its allocation hooks count instead.

#include <cerrno>
#include <cstddef>

#include "support/allocation_count.hpp"

#if defined(__SANITIZE_ADDRESS__)

// The sanitizer runtime's own; its header does not come with every compiler.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace test_support::detail {
inline void countMalloc(const volatile void*, std::size_t) { ++mallocCalls; }
inline void countFree(const volatile void* p) {
  if (p) ++mallocCalls;
}
inline const int mallocHooks = __sanitizer_install_malloc_and_free_hooks(countMalloc, countFree);
}  // namespace test_support::detail

#else

extern "C" {
void* __libc_malloc(std::size_t n);
void* __libc_calloc(std::size_t count, std::size_t n);
void* __libc_realloc(void* p, std::size_t n);
void* __libc_memalign(std::size_t alignment, std::size_t n);
void __libc_free(void* p);

void* malloc(std::size_t n) noexcept {
  ++test_support::mallocCalls;
  return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) noexcept {
  ++test_support::mallocCalls;
  return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) noexcept {
  ++test_support::mallocCalls;
  return __libc_realloc(p, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) noexcept {
  ++test_support::mallocCalls;
  return __libc_memalign(alignment, n);
}
void* memalign(std::size_t alignment, std::size_t n) noexcept {
  ++test_support::mallocCalls;
  return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) noexcept {
  ++test_support::mallocCalls;
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* p = __libc_memalign(alignment, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) noexcept {
  if (p) ++test_support::mallocCalls;
  __libc_free(p);
}
}

#endif

#pragma once

// Replaces the global operator new of the test binary whose one source file
// includes this, with one that counts every allocation, so that a frame can
// be checked for allocating nothing.

#include <cstdlib>
#include <new>

#include "support/allocation_count.hpp"

// GCC takes the free() below for a mismatch once the pair is inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++test_support::allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The library's sorts take their scratch room through the nothrow form; left to
// the sanitizer's own, it would be freed here by a different allocator.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++test_support::allocations;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

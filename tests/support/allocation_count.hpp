#pragma once

// The counts kept by the counting operator new (support/counting_new.hpp) and
// the counting malloc family (support/counting_malloc.hpp), each of which one
// source file of a binary includes; the binary's other files read the counts
// through this.

#include <atomic>

namespace test_support {
inline std::atomic<long> allocations{0};
// Every malloc, calloc, realloc, aligned allocation and free of a block, made
// by anything in the process: the libraries as well as the game.
inline std::atomic<long> mallocCalls{0};
}  // namespace test_support

#pragma once

// The count kept by the counting operator new (support/counting_new.hpp),
// which one source file of a test binary includes; the binary's other files
// read the count through this.

#include <atomic>

namespace test_support {
inline std::atomic<long> allocations{0};
}  // namespace test_support

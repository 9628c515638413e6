#pragma once

// The heap a test binary holds, and whether readings of it taken through a
// long soak stay flat.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define RAINWAY_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RAINWAY_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(RAINWAY_ADDRESS_SANITIZER)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC's runtime exports it without shipping the header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#else
#include <malloc.h>
#endif

namespace test_support {

// Bytes handed out by malloc and new and not yet freed. The sanitizer's
// allocator keeps its own count, which glibc's statistics never see; glibc
// counts large blocks, which it maps apart, beside the rest.
inline std::size_t heapInUse() {
#if defined(RAINWAY_ADDRESS_SANITIZER)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// A window's peak leaves out its two highest readings: a state that random
// play reaches once or twice in a window, however high, is no trend.
inline constexpr std::size_t kPeakLeavesOut = 2;

// The peak of each of `windows` equal stretches of the readings, in order; a
// stretch with fewer readings than the peak leaves out gives its lowest, and
// one with none gives 0.
inline std::vector<std::size_t> windowPeaks(std::span<const std::size_t> readings, std::size_t windows) {
  std::vector<std::size_t> peaks;
  for (std::size_t w = 0; w < windows; ++w) {
    std::vector<std::size_t> stretch(
        readings.begin() + static_cast<std::ptrdiff_t>(w * readings.size() / windows),
        readings.begin() + static_cast<std::ptrdiff_t>((w + 1) * readings.size() / windows));
    std::sort(stretch.begin(), stretch.end(), std::greater<>());
    peaks.push_back(stretch.empty() ? 0 : stretch[std::min(kPeakLeavesOut, stretch.size() - 1)]);
  }
  return peaks;
}

// Whether the last window's peak stays within `slack` of the highest earlier
// one. A peak depends on what random play had built when the readings were
// taken, so peaks rise and fall; a leak lifts every peak after it, and so the
// last above all those before.
inline bool staysFlat(std::span<const std::size_t> peaks, std::size_t slack) {
  if (peaks.size() < 2) return true;
  const std::size_t before = *std::max_element(peaks.begin(), peaks.end() - 1);
  return peaks.back() <= before + slack;
}

}  // namespace test_support

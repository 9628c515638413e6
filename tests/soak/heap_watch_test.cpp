// The soak's judgement of its heap readings, on made-up series shaped like
// what a soak of an hour sees: a reading every ten seconds, a new run every
// seven or so, and peaks that wander by several megabytes with what random
// play has built.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "support/heap_watch.hpp"

namespace {

using test_support::staysFlat;
using test_support::windowPeaks;

constexpr std::size_t kKB = 1024;
constexpr std::size_t kMB = 1024 * kKB;
constexpr std::size_t kReadings = 360;
constexpr std::size_t kWindows = 4;
constexpr std::size_t kSlack = 2 * kMB;
// Growth of so much a run, in bytes a reading.
constexpr std::size_t perRun(std::size_t bytes) { return bytes * 10 / 7; }

// 40 MB and up to 8 MB more, changing from reading to reading with no trend.
std::size_t noisy(std::size_t i) { return 40 * kMB + (i * 7919 % 97) * (8 * kMB / 96); }

TEST(HeapWatch, OnlyALastWindowAboveEveryEarlierOneIsGrowth) {
  struct Case {
    const char* name;
    std::function<std::size_t(std::size_t)> reading;
    bool flat;
  };
  const Case cases[] = {
      {"flat with noisy peaks", noisy, true},
      {"steady growth of 300 KB a run", [](std::size_t i) { return noisy(i) + i * perRun(300 * kKB); }, false},
      {"steady growth of 30 KB a run", [](std::size_t i) { return noisy(i) + i * perRun(30 * kKB); }, false},
      {"one early high peak", [](std::size_t i) { return noisy(i) + (i == 5 ? 30 * kMB : 0); }, true},
      {"one late high peak", [](std::size_t i) { return noisy(i) + (i == 350 ? 8 * kMB : 0); }, true},
      {"a step up late in the soak", [](std::size_t i) { return noisy(i) + (i > 300 ? 4 * kMB : 0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::size_t> readings;
    for (std::size_t i = 0; i < kReadings; ++i) readings.push_back(c.reading(i));
    EXPECT_EQ(staysFlat(windowPeaks(readings, kWindows), kSlack), c.flat);
  }
}

TEST(HeapWatch, AWindowsPeakLeavesOutItsTwoHighestReadings) {
  const std::vector<std::size_t> readings = {5, 1, 9, 2, 7, 3, 4, 8, 6, 1, 2, 3};
  EXPECT_EQ(windowPeaks(readings, 2), (std::vector<std::size_t>{5, 4}));
  EXPECT_EQ(windowPeaks(std::vector<std::size_t>{4, 7, 9}, 3), (std::vector<std::size_t>{4, 7, 9}))
      << "too few to leave any out";
  EXPECT_EQ(windowPeaks(std::vector<std::size_t>{7}, 2), (std::vector<std::size_t>{0, 7}));
}

}  // namespace

/*
 * Checks two sources of random numbers: SeededRandom, whose values follow from its seed, and
 * ScriptedRandom, which hands out a given list and records the ranges asked for. The seeds are
 * fixed, so the statistical checks come out the same on every run.
 */
#include "engine/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <utility>
#include <vector>

#include "support/scripted_random.hpp"

namespace {

std::vector<int> draws(eng::Random& random, int m, int n, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(random.random(m, n));
  return values;
}

TEST(SeededRandom, BothEndsAreIncludedAndNothingBeyond) {
  // {3, 1} has its ends swapped and must still cover 1 to 3; {7, 7} can give nothing but 7.
  const struct { int m, n; } ranges[] = {{1, 3}, {-2, 2}, {3, 1}, {7, 7}};
  eng::SeededRandom random{7};
  for (const auto& range : ranges) {
    SCOPED_TRACE(testing::Message() << range.m << ".." << range.n);
    const int low = std::min(range.m, range.n);
    const int high = std::max(range.m, range.n);
    std::map<int, int> seen;
    // With 2000 draws over at most 5 values, missing one is next to impossible, so seen should
    // hold the whole range.
    for (const int value : draws(random, range.m, range.n, 2000)) ++seen[value];
    EXPECT_EQ(seen.begin()->first, low);
    EXPECT_EQ(seen.rbegin()->first, high);
    EXPECT_EQ(static_cast<int>(seen.size()), high - low + 1);
  }
}

TEST(SeededRandom, TheWidestRangeReachesBothHalves) {
  eng::SeededRandom random{3};
  int negative = 0;
  // The range holds 2^32 values, more than an int can count. Half are negative, so about 500 of
  // the 1000 draws should be.
  for (const int value : draws(random, INT_MIN, INT_MAX, 1000)) negative += value < 0;
  EXPECT_GT(negative, 400);
  EXPECT_LT(negative, 600);
}

TEST(SeededRandom, ValuesAreEvenlySpread) {
  eng::SeededRandom random{11};
  std::map<int, int> counts;
  for (const int value : draws(random, 1, 6, 60000)) ++counts[value];
  for (const auto& [value, count] : counts) {
    SCOPED_TRACE(value);
    // 60000 / 6 is 10000. The standard deviation of a fair count is about 91, so 500 is a wide
    // margin.
    EXPECT_NEAR(count, 10000, 500);
  }
}

TEST(SeededRandom, ASeedGivesTheSameValuesEverywhere) {
  eng::SeededRandom first{2024};
  eng::SeededRandom second{2024};
  eng::SeededRandom other{2025};
  const auto values = draws(first, 1, 100, 50);
  EXPECT_EQ(values, draws(second, 1, 100, 50));
  EXPECT_NE(values, draws(other, 1, 100, 50));

  // Pinned: a standard library's own distributions would change these from one platform
  // to the next.
  eng::SeededRandom pinned{1};
  EXPECT_EQ(draws(pinned, 1, 10, 8), (std::vector<int>{9, 3, 1, 7, 5, 10, 9, 6}));
}

TEST(ScriptedRandom, HandsOutItsScriptWithinTheAskedRange) {
  test_support::ScriptedRandom random{{2, 9, -4}};
  EXPECT_EQ(random.random(1, 5), 2);
  EXPECT_EQ(random.random(1, 5), 5);
  EXPECT_EQ(random.random(0, 3), 0);
  // The script has run out, so its last entry, -4, is used again. It fits this range, while the
  // call before had to raise it to 0.
  EXPECT_EQ(random.random(-10, 10), -4);
  EXPECT_EQ(random.calls(), (std::vector<std::pair<int, int>>{{1, 5}, {1, 5}, {0, 3}, {-10, 10}}));

  test_support::ScriptedRandom empty{{}};
  EXPECT_EQ(empty.random(4, 8), 4);
}

TEST(ScriptedRandom, KeepsTheFirstRangesOnlyAndGoesOnDrawingPastThem) {
  test_support::ScriptedRandom random{{3}};
  const std::pair<int, int>* room = random.calls().data();
  for (std::size_t i = 0; i < test_support::ScriptedRandom::kKeptCalls; ++i) random.random(1, 7);
  // The scripted 3 is held to the upper end, 2. This call is one past kKeptCalls, so it is
  // answered but not recorded.
  EXPECT_EQ(random.random(1, 2), 2);
  EXPECT_EQ(random.calls().size(), test_support::ScriptedRandom::kKeptCalls);
  EXPECT_EQ(random.calls().back(), (std::pair<int, int>{1, 7}));
  // Never moved: the room was there from the start, so no draw allocated.
  EXPECT_EQ(random.calls().data(), room);
}

}  // namespace

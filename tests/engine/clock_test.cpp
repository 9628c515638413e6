#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/clock.hpp"

namespace {

TEST(Clock, VirtualMovesOnlyWhenAdvanced) {
  eng::Clock clock = eng::Clock::makeVirtual();
  EXPECT_TRUE(clock.isVirtual());
  EXPECT_EQ(clock.now(), 0.0);
  clock.advance(eng::kFrameMs);
  clock.advance(5.0);
  EXPECT_DOUBLE_EQ(clock.now(), eng::kFrameMs + 5.0);
  clock.advance(-100.0);
  EXPECT_DOUBLE_EQ(clock.now(), eng::kFrameMs + 5.0) << "time never runs backwards";
}

TEST(Clock, RealFollowsWallTimeAndHoldsWithinAFrame) {
  eng::Clock clock = eng::Clock::makeReal();
  EXPECT_FALSE(clock.isVirtual());
  SDL_Delay(20);
  EXPECT_EQ(clock.now(), 0.0) << "unchanged until the next frame starts";
  clock.advance(0.0);
  EXPECT_GE(clock.now(), 19.0);
  EXPECT_LT(clock.now(), 2000.0);
}

// A stall counts as one longest frame, so that nothing timed by the clock
// jumps further; the frames after it count in full again.
TEST(Clock, RealCountsAStallAsOneLongestFrame) {
  eng::Clock clock = eng::Clock::makeReal();
  clock.advance(0.0);
  const double before = clock.now();
  SDL_Delay(static_cast<Uint32>(eng::kMostFrameMs) + 50);
  clock.advance(0.0);
  EXPECT_DOUBLE_EQ(clock.now() - before, eng::kMostFrameMs);
  SDL_Delay(20);
  clock.advance(0.0);
  EXPECT_GE(clock.now() - before, eng::kMostFrameMs + 19.0);
  EXPECT_LT(clock.now() - before, 2 * eng::kMostFrameMs);
}

}  // namespace

// Long runs driven in-process by a player who takes every corner and steers
// clear of every hazard, on roads chosen for nothing in particular.

#include <gtest/gtest.h>

#include <string>

#include "scenes/long_drive_support.hpp"

namespace rw::test {
namespace {

class LongRun : public LongDriveApp, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(LongRun, TakingEveryCornerAndDodgingEveryHazardDrivesFiveThousandFeetWithoutACrash) {
  seed = GetParam();
  const RoadDriver& driver = driveToTheMark();
  const std::string out = console();
  ASSERT_FALSE(game().player->gameover) << "crashed at " << game().player->totalFeetTraveled << " ft after "
                                        << driver.swipes() << " corners\n" << out;
  EXPECT_GE(game().player->totalFeetTraveled, kMarkFeet);
  EXPECT_EQ(game().curState, RunState::normal);
  // Each swipe turned the world once, and the car drove the top level, where
  // every puddle is entered too fast.
  EXPECT_GE(driver.swipes(), 20);
  EXPECT_EQ(turnLines(out), static_cast<std::size_t>(driver.swipes()));
  EXPECT_NE(out.find("New difficulty: 6"), std::string::npos);
  EXPECT_EQ(out.find("Too fast on puddle"), std::string::npos);
  EXPECT_EQ(out.find("Crashed"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Roads, LongRun, ::testing::Values(3U, 1000U));

}  // namespace
}  // namespace rw::test

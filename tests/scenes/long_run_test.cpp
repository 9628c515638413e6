// A long run driven in-process by a player who takes every corner and steers
// clear of every hazard.

#include <gtest/gtest.h>

#include <string>

#include "scenes/long_drive_support.hpp"

namespace rw::test {
namespace {

using LongRun = LongDriveApp;

TEST_F(LongRun, TakingEveryCornerAndDodgingEveryHazardDrivesFiveThousandFeetWithoutACrash) {
  // A road like any other; the end-to-end long drive takes another.
  seed = 3;
  const RoadDriver& driver = driveToTheMark();
  const std::string out = console();
  ASSERT_FALSE(game().player->gameover) << "crashed at " << game().player->totalFeetTraveled << " ft after "
                                        << driver.swipes() << " corners\n"
                                        << out;
  EXPECT_GE(game().player->totalFeetTraveled, kMarkFeet);
  EXPECT_EQ(game().curState, RunState::normal);
  // Each swipe turned the world once, and the car drove the top level, where
  // every puddle is entered too fast.
  EXPECT_GE(driver.swipes(), 20);
  EXPECT_EQ(turnLines(out), static_cast<std::size_t>(driver.swipes()));
  EXPECT_NE(out.find("New difficulty: 6"), std::string::npos);
  EXPECT_EQ(out.find("Too fast on puddle"), std::string::npos);
  EXPECT_EQ(out.find("Crashed"), std::string::npos);
  // Every behaviour, sheet and set the run asked for was found.
  EXPECT_EQ(out.find("Unknown "), std::string::npos) << out;
}

}  // namespace
}  // namespace rw::test

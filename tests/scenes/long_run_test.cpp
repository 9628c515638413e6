// Long runs driven in-process by a player who takes every corner and steers
// around every hazard.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scenes/road_driver.hpp"
#include "ui/panel_app_support.hpp"

namespace rw::test {
namespace {

class LongRun : public PanelApp, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(LongRun, TakingEveryCornerAndDodgingEveryHazardDrivesFiveThousandFeetWithoutACrash) {
  seed = GetParam();
  launchWith(playedRecord());
  RoadDriver driver(app(), input());
  runFor(300);
  driver.recorder().play("tapimg " + kPlayImage);
  driveUntil(app(), game(), driver, 5000, app().clock().now() + 20 * 60 * 1000.0);

  const std::string out = console();
  ASSERT_FALSE(game().player->gameover) << "crashed at " << game().player->totalFeetTraveled << " ft after "
                                        << driver.swipes() << " corners\n" << out;
  EXPECT_GE(game().player->totalFeetTraveled, 5000);
  // Each swipe turned the world once, left or right.
  std::size_t turns = 0;
  for (const char* way : {"LEFT\n", "RIGHT\n"}) {
    for (auto at = out.find(way); at != std::string::npos; at = out.find(way, at + 1)) ++turns;
  }
  EXPECT_GE(driver.swipes(), 5);
  EXPECT_EQ(turns, static_cast<std::size_t>(driver.swipes()));
  EXPECT_EQ(out.find("Crashed"), std::string::npos);
  // The hazards were there to dodge, and the puddles were taken slowly or not at all.
  EXPECT_NE(out.find("INCREASING DIFFICULTY"), std::string::npos);
  EXPECT_EQ(out.find("Too fast on puddle"), std::string::npos);
  EXPECT_EQ(game().curState, RunState::normal);
}

INSTANTIATE_TEST_SUITE_P(Roads, LongRun, ::testing::Values(3U, 41U, 1000U));

}  // namespace
}  // namespace rw::test

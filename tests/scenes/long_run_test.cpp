// A long run driven in-process by a player who takes every corner.

#include <gtest/gtest.h>

#include <string>

#include "game/lend_obstacles.hpp"
#include "scenes/corner_driver.hpp"
#include "ui/panel_app_support.hpp"

namespace rw::test {
namespace {

using LongRun = PanelApp;

TEST_F(LongRun, TakingEveryCornerTheWayItGoesDrivesFiveThousandFeetWithoutACrash) {
  launchWith(playedRecord());
  // The run is about corners: obstacles are lent out before the road is laid,
  // so a crash here can only be a corner taken wrong.
  playToRun();
  lendAllObstacles(context());
  runFor(3600);
  CornerDriver driver;
  const double limitMs = app().clock().now() + 20 * 60 * 1000.0;
  // Inside a turn area, past it with a swipe waiting for the pivot, or turning.
  const auto cornerUnderWay = [this] {
    const ObjectDef& car = *game().player;
    return car.turnEnabled || car.turnDirection || game().curState == RunState::rotating;
  };
  // On past the mark until a corner under way is finished.
  while ((game().player->totalFeetTraveled < 5000 || cornerUnderWay()) && !game().player->gameover &&
         app().clock().now() < limitMs) {
    driver.step(game(), input());
    app().tick();
  }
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
  EXPECT_EQ(game().curState, RunState::normal);
}

}  // namespace
}  // namespace rw::test


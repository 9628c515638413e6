#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/obstacle_support.hpp"
#include "src/game/behavior/obstacles_coins.hpp"

namespace rw::test {
namespace {

using PickupTest = ObstacleTest;

TEST(CoinCount, FractionalValuesAddUpWithoutLosingWholeCoins) {
  // What a plain running total does: a hundred coins short of 107.
  double drifting = 0;
  for (int i = 0; i < 100; ++i) drifting += 1.07;
  EXPECT_LT(drifting, 107);

  double total = 0;
  for (int i = 0; i < 100; ++i) total = addCoins(total, toHundredths(1.07));
  EXPECT_EQ(total, 107);
  EXPECT_EQ(addCoins(5.35, 10 * 100), 15.35);
  EXPECT_EQ(toHundredths(1.14), 114);
}

// A coin under the car pays the level's value once, asks for its sound,
// fades out in 200 ms and stays collected until it is placed again; placed
// again mid-fade, it shows and stays shown.
TEST_F(PickupTest, ACoinPaysOnceFadesAndComesBackWhole) {
  startAndStop();
  const eng::Ref<GameObject> coin = lend(ObstacleKind::coins, carCentre());
  tick();
  EXPECT_TRUE(coin->state.obstacles.collected);
  EXPECT_EQ(car().num_coins, 1.07);
  ticks(3);
  EXPECT_GT(coin->alpha(), 0);
  while (coin->alpha() > 0 && now() < kStopAt + 1000) tick();
  EXPECT_EQ(car().num_coins, 1.07);
  EXPECT_TRUE(coin->isVisible());
  EXPECT_TRUE(coin->state.obstacles.collected);

  // Collected again at level 2, then put back on the road away from the car
  // before its fade is over.
  obstacles().reset(*coin);
  game().gameDifficulty = 2;
  tick();
  EXPECT_EQ(car().num_coins, 1.07 + 1.14);
  tick();
  const eng::Vec2 away = worldAt({carCentre().x, carCentre().y - 600});
  coin->setPosition(away.x, away.y);
  obstacles().reset(*coin);
  ticks(20);
  EXPECT_EQ(coin->alpha(), 1);
  EXPECT_TRUE(coin->isVisible());
  EXPECT_FALSE(coin->state.obstacles.collected);
}

// Coins one after another: the counter shows the whole coins, exactly.
TEST_F(PickupTest, FiveCoinsShowFiveAndAHundredShowOneHundredAndSeven) {
  startAndStop();
  const eng::Ref<eng::Text>& counter = car().state.player.statsCoins;
  for (int i = 1; i <= 100; ++i) {
    const eng::Ref<GameObject> coin = lend(ObstacleKind::coins, carCentre());
    tick();
    coin->hide();
    obstaclePool().returnObstacle(coin);
    if (i == 5) {
      EXPECT_EQ(car().num_coins, 5.35);
      tick();
      EXPECT_EQ(counter->text(), "5$");
    }
  }
  EXPECT_EQ(car().num_coins, 107);
  tick();
  EXPECT_EQ(counter->text(), "107$");
}

class TapTest : public ObstacleTest {
 protected:
  // A drain or dumper in play whose centre lies `distance` units above the
  // car's centre; its animation has had a frame to appear.
  eng::Ref<GameObject> standAbove(ObstacleKind kind, double distance) {
    const eng::Vec2 car = carCentre();
    eng::Ref<GameObject> obj = lend(kind, {car.x, car.y - distance});
    tick();
    const eng::Bounds b = obj->contentBounds();
    obj->setPosition(obj->x() + car.x - b.centerX(), obj->y() + (car.y - distance) - b.centerY());
    return obj;
  }
  eng::Vec2 centreOf(const GameObject& obj) {
    const eng::Bounds b = obj.contentBounds();
    return {b.centerX(), b.centerY()};
  }
};

// The bonus is a quarter of the distance in feet, halves rounded up; even
// nothing clears the drain. A second tap pays nothing.
TEST_F(TapTest, ADrainPaysByDistanceOncePerPlacement) {
  startAndStop();
  struct Case {
    double distance;
    std::int64_t bonus;
  };
  double coins = 0;
  int cleared = 0;
  for (const Case c : {Case{800, 10}, Case{30, 0}, Case{440, 6}, Case{360, 5}}) {
    SCOPED_TRACE(c.distance);
    const eng::Ref<GameObject> drain = standAbove(ObstacleKind::trashes, c.distance);
    const eng::Vec2 at = centreOf(*drain);
    console();
    tap(at);
    ++cleared;
    coins += double(c.bonus);
    EXPECT_EQ(car().num_coins, coins);
    EXPECT_TRUE(drain->state.obstacles.collected);
    EXPECT_EQ(game().gameData->trashPickup, cleared);
    EXPECT_EQ(game().planetcaptain, cleared);
    const eng::Ref<eng::Text>& text = drain->state.obstacles.bonusCoins;
    EXPECT_EQ(text->text(), "+$" + std::to_string(c.bonus));
    EXPECT_NEAR(text->x(), at.x, 1e-9);
    // The streak is printed with each touch event received, before it counts.
    EXPECT_EQ(console(), std::to_string(cleared - 1) + "\n");

    tap(at);
    EXPECT_EQ(car().num_coins, coins);
    EXPECT_EQ(game().gameData->trashPickup, cleared);
    EXPECT_EQ(console(), "");
  }
}

// The dumper pays the same way into its own counter; taps count neither while
// the game is paused nor once the run is over, and the text floats away.
TEST_F(TapTest, ADumperReportsUnlessPausedOrOverAndItsTextFades) {
  startAndStop();
  const eng::Ref<GameObject> dumper = standAbove(ObstacleKind::dumpers, 800);
  const eng::Vec2 at = centreOf(*dumper);
  game().game_paused = true;
  touch().feed(eng::TouchPhase::began, 1, at);
  touch().feed(eng::TouchPhase::ended, 1, at);
  game().game_paused = false;
  car().gameover = true;
  touch().feed(eng::TouchPhase::began, 2, at);
  touch().feed(eng::TouchPhase::ended, 2, at);
  car().gameover = false;
  EXPECT_FALSE(dumper->state.obstacles.collected);
  EXPECT_FALSE(game().gameData->reportDumper);

  touch().feed(eng::TouchPhase::began, 3, at);
  EXPECT_TRUE(game().sfxCamera);
  EXPECT_EQ(game().gameData->reportDumper, 1);
  EXPECT_EQ(car().num_coins, 10);
  EXPECT_EQ(dumper->anim_set, "dumper_out_v2");
  EXPECT_EQ(game().planetcaptain, 0);
  const eng::Ref<eng::Text>& text = dumper->state.obstacles.bonusCoins;
  const double y0 = text->y();
  ticks(50);
  EXPECT_NEAR(text->alpha(), 0.5, 1e-9);
  EXPECT_NEAR(text->y(), y0 - 50, 1e-9);
  ticks(60);
  EXPECT_EQ(text->alpha(), 0);
}

}  // namespace
}  // namespace rw::test

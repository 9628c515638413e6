#include <gtest/gtest.h>

#include <string>

#include "game/obstacle_support.hpp"
#include "src/game/behavior/fd_roadway.hpp"

namespace rw::test {
namespace {

class SensorTest : public ObstacleTest {
 protected:
  // A corner's sensors from the tile pool, not yet placed.
  TurnElementSet lendSensors() {
    auto* road = context().objBhvrMap.library<FdRoadwayLibrary>(FdRoadwayLibrary::kType);
    std::optional<TurnElementSet> set = road->tileManager().requestTurnElements();
    EXPECT_TRUE(set);
    return *set;
  }
  void place(GameObject& sensor, eng::Vec2 content, double rotation) {
    const eng::Vec2 at = worldAt(content);
    sensor.setPosition(at.x, at.y);
    sensor.setRotation(rotation);
    obstacles().reset(sensor);
  }
};

// Bounds are taken on screen: with the world turned a quarter, the barrier
// across a west or east arm lies across the screen, 400 wide, and the one
// across a north or south arm runs up it. The car that meets one ends its run.
TEST_F(SensorTest, WithTheWorldTurnedAQuarterABarrierIsMetOnTheScreen) {
  startAndStop();
  const TurnElementSet set = lendSensors();
  const eng::Vec2 car = carCentre();
  place(*set.barrier1, {car.x + 600, car.y}, 0);
  place(*set.barrier2, {car.x, car.y - 600}, 90);
  // The world turned about the car's line.
  game().doRotation(90);

  const eng::Bounds across = set.barrier2->contentBounds();
  const eng::Bounds along = set.barrier1->contentBounds();
  EXPECT_NEAR(across.width(), 400, 1e-9);
  EXPECT_NEAR(across.height(), 10, 1e-9);
  EXPECT_NEAR(along.width(), 10, 1e-9);
  EXPECT_NEAR(along.height(), 400, 1e-9);

  // Onto the car: the barrier lying across the screen is now ahead of it.
  const eng::Bounds b = set.barrier2->contentBounds();
  const eng::Vec2 onCar = worldAt({car.x, car.y - 50});
  const eng::Vec2 now = worldAt({b.centerX(), b.centerY()});
  set.barrier2->setPosition(set.barrier2->x() + onCar.x - now.x, set.barrier2->y() + onCar.y - now.y);
  console();
  tick();
  EXPECT_EQ(this->car().theReason, CrashReason::barrier);
  EXPECT_NE(console().find("Collided with genericTurnBarrier2_1\n"), std::string::npos);
}

// The pivot turns the world once, by the swipe's angle, as soon as the car's
// centre has crossed its line; the car has passed it by less than a frame.
TEST_F(SensorTest, ThePivotTurnsTheWorldOnceByTheSwipesAngle) {
  startAndStop();
  const TurnElementSet set = lendSensors();
  const eng::Vec2 car = carCentre();
  place(*set.pivot, {car.x, car.y - 200}, 0);
  this->car().turnEnabled = true;
  this->car().turnDirection = -90;
  this->car().move_vel_y = -600;
  std::optional<double> overshoot;
  for (int i = 0; i < 120; ++i) {
    tick();
    if (!overshoot && game().curState == RunState::rotating) {
      overshoot = game().overshoot;
      EXPECT_EQ(game().rotation_amount, -90);
    }
  }
  ASSERT_TRUE(overshoot);
  EXPECT_GT(*overshoot, 0);
  EXPECT_LE(*overshoot, 600 * eng::kFrameMs / 1000 + 1e-9);
  EXPECT_TRUE(set.pivot->state.obstacles.activated);
  EXPECT_EQ(game().world_rot, 270);
  EXPECT_FALSE(this->car().turnDirection);
  EXPECT_FALSE(this->car().turnEnabled);
}

// Without a swipe the pivot fires all the same, and turns nothing.
TEST_F(SensorTest, WithoutASwipeThePivotLeavesTheWorldAsItIs) {
  startAndStop();
  const TurnElementSet set = lendSensors();
  place(*set.pivot, {carCentre().x, carCentre().y - 200}, 0);
  car().move_vel_y = -600;
  ticks(60);
  EXPECT_TRUE(set.pivot->state.obstacles.activated);
  EXPECT_EQ(game().world_rot, 0);
  EXPECT_EQ(game().curState, RunState::normal);
}

}  // namespace
}  // namespace rw::test

// Swipes and tilt reaching flood_drive's handlers.

#include <gtest/gtest.h>

#include "game/vehicle_support.hpp"
#include "src/game/behavior/controls.hpp"

namespace rw::test {
namespace {

// Hands events straight to the flood_drive handlers, with no frame run in between, so a test sees
// just what a handler wrote into the player and the gauge.
class VehicleInputTest : public VehicleObjectTest {
 protected:
  void SetUp() override {
    VehicleObjectTest::SetUp();
    ObjectRecord record;
    record.name = "player";
    record.start_x = 320;
    record.move_vel_y = -600;
    record.move_vel_x = 0;
    record.bhvrs = {{"controls", "flood_drive"}};
    player = make(record);
    fill = display().newRect(0, 0, 30, 10);
    player->waveIndicatorFill = fill;
  }

  ControlsLibrary& controls() { return library<ControlsLibrary>("controls"); }

  void swipe(double dx, double dy, eng::TouchPhase phase = eng::TouchPhase::ended) {
    eng::TouchEvent event;
    event.phase = phase;
    event.xStart = 300;
    event.yStart = 400;
    event.x = 300 + dx;
    event.y = 400 + dy;
    controls().globalTouch(*player, event);
  }

  eng::Ref<GameObject> player;
  eng::Ref<eng::Rect> fill;
};

TEST_F(VehicleInputTest, SwipesTurnOnlyInsideATurnAreaAndBrakeOnlyWhenAllowed) {
  struct Case {
    const char* what;
    double dx, dy;
    bool turnEnabled, brakingAllowed;
    std::optional<int> turn;
    bool brakes;
  };
  // A swipe has to pass 144, not just reach it. Sideways travel comes first: 150 right and 300
  // down is a side swipe, so outside a turn area it does nothing, while 100 right and 300 down
  // brakes. Right asks for -90 and left for 90.
  const Case cases[] = {
      {"exactly 144 right", 144, 0, true, true, std::nullopt, false},
      {"145 right in a turn area", 145, 0, true, true, -90, false},
      {"145 left in a turn area", -145, 0, true, true, 90, false},
      {"145 right outside", 145, 0, false, true, std::nullopt, false},
      {"exactly 144 down", 0, 144, false, true, std::nullopt, false},
      {"mostly down", 100, 300, false, true, std::nullopt, true},
      {"far right and down outside", 150, 300, false, true, std::nullopt, false},
      {"down, braking not allowed", 0, 300, false, false, std::nullopt, false},
      {"up", 0, -300, false, true, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One player serves all the cases, so whatever a swipe may have changed is put back first.
    player->turnDirection.reset();
    player->decelerating = false;
    player->animation.reset();
    player->proAnimate = "moving";
    player->turnEnabled = c.turnEnabled;
    player->state.controls.brakingAllowed = c.brakingAllowed;
    fill->setYScale(1);

    swipe(c.dx, c.dy);

    EXPECT_EQ(player->turnDirection, c.turn);
    EXPECT_EQ(player->decelerating, c.brakes);
    EXPECT_EQ(player->animation, c.brakes ? std::optional<std::string>("Car_Stop") : std::nullopt);
    EXPECT_EQ(player->proAnimate.has_value(), !c.brakes);
    EXPECT_EQ(fill->yScale(), c.brakes ? 3.5 : 1);
    // A brake takes its own permission away, so a further downward swipe does nothing until
    // braking is allowed again; other swipes leave it as it was.
    EXPECT_EQ(player->state.controls.brakingAllowed, c.brakingAllowed && !c.brakes);
    if (c.brakes) {
      EXPECT_EQ(player->preBrakeSpeed, -600);
    }
  }
}

TEST_F(VehicleInputTest, OnlyTheEndOfASwipeCountsAndNothingDuringACrash) {
  player->state.controls.brakingAllowed = true;
  player->turnEnabled = true;
  swipe(0, 300, eng::TouchPhase::moved);
  swipe(200, 0, eng::TouchPhase::cancelled);
  // Set only now, so that the first two swipes are refused for their phase alone and the next two,
  // which did end, for the crash alone.
  player->gameover = true;
  swipe(0, 300);
  swipe(200, 0);
  EXPECT_FALSE(player->decelerating);
  EXPECT_FALSE(player->turnDirection.has_value());
  EXPECT_EQ(fill->yScale(), 1);
  EXPECT_TRUE(player->state.controls.brakingAllowed);
}

TEST_F(VehicleInputTest, ASecondSideSwipeInTheSameTurnAreaReplacesTheRequest) {
  player->turnEnabled = true;
  swipe(200, 0);
  // Nothing takes up the request between the two swipes, so the first one's -90 is overwritten by
  // 90.
  swipe(-200, 0);
  EXPECT_EQ(player->turnDirection, 90);
}

TEST_F(VehicleInputTest, TiltSlidesWithinTheRangeAndThePermissions) {
  struct Case {
    const char* what;
    bool android;
    double reading, x;
    bool leftOK, rightOK;
    double slide;
  };
  // A gyroscope reading of 0.5 is still dead and 0.6 slides at 430; for the accelerometer the
  // limit lies between 0.02 and 0.03 and the speed is 425. At x 200 or 440 a slide outward is
  // stopped, yet from 440 one back to the left is allowed. Each permission governs its own
  // direction.
  const Case cases[] = {
      {"gyro left", false, -0.6, 320, true, true, -430},
      {"gyro right", false, 0.6, 320, true, true, 430},
      {"gyro inside the dead zone", false, 0.5, 320, true, true, 0},
      {"gyro right at the right edge", false, 1, 440, true, true, 0},
      {"gyro left at the right edge", false, -1, 440, true, false, -430},
      {"gyro left at the left edge", false, -1, 200, true, true, 0},
      {"gyro left, not permitted", false, -1, 320, false, true, 0},
      {"gyro right, not permitted", false, 1, 320, true, false, 0},
      {"accel left", true, -0.03, 320, true, true, -425},
      {"accel right", true, 0.03, 439, true, true, 425},
      {"accel inside the dead zone", true, -0.02, 320, true, true, 0},
      {"accel right at the right edge", true, 0.5, 440, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No case expects 99, so a 0 shows that the handler stops the slide and does not merely leave
    // it.
    player->move_vel_x = 99;
    player->setX(c.x);
    player->slideLeftOK = c.leftOK;
    player->slideRightOK = c.rightOK;
    if (c.android) {
      controls().globalAccelerometerAndroid(*player, eng::AccelerometerEvent{c.reading});
    } else {
      controls().globalAccelerometer(*player, eng::GyroscopeEvent{c.reading});
    }
    EXPECT_EQ(player->move_vel_x, c.slide);
  }
}

TEST_F(VehicleInputTest, TiltLeavesTheSlideAloneInATurnAreaAndDuringACrash) {
  player->slideLeftOK = true;
  player->move_vel_x = 430;
  player->turnEnabled = true;
  // Elsewhere a reading of -1 can give -430. In a turn area the old slide is kept, unlike in the
  // dead zone, which sets it to 0.
  controls().globalAccelerometer(*player, eng::GyroscopeEvent{-1});
  controls().globalAccelerometerAndroid(*player, eng::AccelerometerEvent{-1});
  EXPECT_EQ(player->move_vel_x, 430);

  // Lifted so that the crash alone is left to hold the slide.
  player->turnEnabled = false;
  player->gameover = true;
  controls().globalAccelerometer(*player, eng::GyroscopeEvent{-1});
  EXPECT_EQ(player->move_vel_x, 430);
}

}  // namespace
}  // namespace rw::test

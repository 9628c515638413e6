// The vehicle's controls inside a run: brakes, the bus-pass stop, and swipes
// and tilt reaching flood_drive through the run controller.

#include <gtest/gtest.h>

#include "game/vehicle_run_support.hpp"

namespace rw::test {
namespace {

using VehicleRun = VehicleRunTest;

TEST_F(VehicleRun, ABrakeSoundsOnceHidesTheTyresUntilTheHoldEndsAndZeroesTheNoBrakeDistance) {
  startDriving();
  ticks(60);
  // Read before the extra tick, because the game's no-brake distance trails the player's total by
  // a frame.
  const double feet = player().totalFeetTraveled;
  tick();
  ASSERT_GT(feet, 0);
  EXPECT_EQ(game().noBrakesFeetTraveled, feet) << "the distance as of the previous frame";
  ASSERT_TRUE(tyres().isVisible());

  swipe(0, 300);
  tick();
  EXPECT_EQ(timesPlayed("brakes"), 1);
  EXPECT_FALSE(tyres().isVisible());
  EXPECT_EQ(game().noBrakesFeetTraveled, 0);

  // Speeds up the screen are negative, so the maximum is the one nearest standstill; a quarter of
  // -600 gives the expected -150.
  double slowest = -600;
  const double braked = now();
  tickUntil([&] {
    slowest = std::max(slowest, player().move_vel_y.value_or(0));
    return tyres().isVisible();
  });
  EXPECT_EQ(slowest, -150);
  // Half a second of slowing plus half a second of hold; the tyres return before the car speeds up
  // again.
  EXPECT_NEAR(now() - braked, 1000, 2 * eng::kFrameMs);
  tickUntil([&] { return player().state.controls.brakingAllowed; });
  EXPECT_EQ(player().move_vel_y, -600);
  EXPECT_EQ(timesPlayed("brakes"), 1);
  EXPECT_GT(game().noBrakesFeetTraveled, 0);
}

TEST_F(VehicleRun, TheRunControllerRelaysSwipesAndTilt) {
  startDriving();
  player().turnEnabled = true;
  swipe(145, 0);
  tick();
  EXPECT_EQ(player().turnDirection, -90);

  // The turn state left by the swipe is cleared so that only the tilt acts on the car from here.
  player().turnEnabled = false;
  player().turnDirection.reset();
  player().slideRightOK = true;
  context().input.tilt().setRotationRate(1);
  tick();
  tick();
  EXPECT_EQ(player().move_vel_x, 430);
}

TEST_F(VehicleRun, TheBusPassButtonStopsTheCarFromItsRecordedSpeedAndStartsTheBusPass) {
  record().busPassCount = 3;
  startDriving();
  eng::Group& button = *player().busPassDisplay;
  tickUntil([&] { return button.isVisible() && button.alpha() > 0; });
  player().move_vel_y = -1000;  // sped up since the start, which recorded -600

  tap({button.contentBounds().centerX(), button.contentBounds().centerY()});
  EXPECT_TRUE(player().stopping);
  EXPECT_FALSE(game().gameHUD->isVisible());
  EXPECT_FALSE(button.isVisible());
  EXPECT_EQ(game().gameData->busPassUsed, 1);
  tick();
  const double stopBegan = now();
  // One frame into a linear 500 ms ramp to zero: with frames of 1000/60 ms that is -600 * (1 -
  // 1/30) = -580, whereas a ramp from the current speed would begin near -967.
  EXPECT_NEAR(player().move_vel_y.value_or(0), -600 * (1 - eng::kFrameMs / 500), 1e-6);

  // The count stays above 0 through the ramp, so its drop from 3 to 0 marks the end of the stop.
  tickUntil([&] { return record().busPassCount == 0; });
  EXPECT_NEAR(now() - stopBegan, 500 + 2 * eng::kFrameMs, eng::kFrameMs);
  EXPECT_EQ(player().move_vel_y, 0);
  EXPECT_EQ(player().bonus_distance, 150);
  EXPECT_EQ(game().curState, RunState::waiting);
}

TEST_F(VehicleRun, TheBusPassButtonStaysGoneOnceTappedWhateverSpeedTheStopStartsFrom) {
  for (const double recorded : {-600.0, -660.0, -1000.0}) {
    SCOPED_TRACE(recorded);
    launch(640, 960);
    record().busPassCount = 2;
    startDriving();
    // The stop ramps from preBrakeSpeed, so it is set along with the current speed to make each
    // case start where it says.
    player().preBrakeSpeed = recorded;
    player().move_vel_y = recorded;
    eng::Group& button = *player().busPassDisplay;
    // Tapped while it is still fading in.
    ASSERT_TRUE(tickUntil([&] { return button.isVisible() && button.alpha() > 0; }));
    ASSERT_LT(button.alpha(), 1);
    tap({button.contentBounds().centerX(), button.contentBounds().centerY()});
    // Counted inside the predicate, so that even a brief reappearance between the tap and the
    // drive onwards is caught.
    int shownFrames = 0;
    ASSERT_TRUE(tickUntil([&] {
      if (button.isVisible() && button.alpha() > 0) ++shownFrames;
      return game().curState == RunState::normal && record().busPassCount == 0;
    }));
    EXPECT_EQ(shownFrames, 0);
  }
}

TEST_F(VehicleRun, ABusPassTappedWhileABrakeSpeedsBackUpStillReachesTheBusAndDrivesOn) {
  record().busPassCount = 1;
  startDriving();
  player().move_vel_y = -660;  // as a speed-up leaves it
  ticks(2);
  swipe(0, 300);
  eng::Group& button = *player().busPassDisplay;
  // Waits for the end of the brake's speed-up: from -165 to -660 in 500 ms, -600 is passed after
  // about 440 ms, so the tap lands in the ramp's last frames.
  ASSERT_TRUE(tickUntil([&] {
    return player().state.controls.accelerating && player().move_vel_y.value_or(0) <= -600 && button.alpha() > 0 &&
           button.isVisible();
  }));
  tap({button.contentBounds().centerX(), button.contentBounds().centerY()});

  ASSERT_TRUE(tickUntil([&] { return record().busPassCount == 0; }));
  EXPECT_EQ(player().move_vel_y, 0);
  ASSERT_TRUE(tickUntil([&] { return game().curState == RunState::normal && player().state.controls.brakingAllowed; }));
  // The brake recorded -660 over the start's -600, and the car returns to that speed after the
  // bus.
  EXPECT_EQ(player().move_vel_y, -660);
}

}  // namespace
}  // namespace rw::test

// The distance and coin display with its speed-ups and difficulty steps, the
// speedometer and the bus-pass button.

#include <gtest/gtest.h>

#include "game/vehicle_run_support.hpp"
#include "src/game/behavior/player_stats_tracker.hpp"

namespace rw::test {
namespace {

// Sets up the car's state by hand, runs a single behaviour and reads the display. update calls the
// behaviour directly, so the clock stands still and nothing else in the frame can change the
// values. placeAt counts 20 units to a foot, with the road running towards smaller y: 800 feet is
// 16000 units above start_y.
class HudStats : public VehicleRunTest {
 protected:
  // One update of a player behaviour, as a frame would run it.
  void update(const char* key) { game().context().objBhvrMap.findBhvr("player", key)->update(player(), eng::kFrameMs); }

  // Puts the car this many feet from its start.
  void placeAt(double feet) { player().setY(*player().start_y - feet * 20); }

  PlayerState& hud() { return player().state.player; }
};

TEST_F(HudStats, DistanceAndCoinsShowTheirWholePart) {
  struct Case {
    double feet, bonus, coins;
    const char* distance;
    const char* coinText;
  };
  // Fractions are cut off, not rounded: 1234.99 shows as 1234 and 12.7 as 12. The bonus is added
  // before the cut, so 10.5 + 150 = 160.5 shows as 160.
  const Case cases[] = {
      {1234.99, 0, 12.7, "1234 ft", "12$"},
      {0, 0, 0, "0 ft", "0$"},
      {10.5, 150, 107, "160 ft", "107$"},
  };
  startRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    placeAt(c.feet);
    player().bonus_distance = c.bonus;
    player().num_coins = c.coins;
    update("statsTracker");
    EXPECT_NEAR(player().totalFeetTraveled, c.feet + c.bonus, 1e-9);
    EXPECT_EQ(hud().statsDistance->text(), c.distance);
    EXPECT_EQ(hud().statsCoins->text(), c.coinText);
  }
  // What 100 coins of 1.07 add up to in binary fractions.
  double coins = 0;
  // Such a sum can end a hair below 107, where a plain cut would show 106$. The display has to
  // allow for that error.
  for (int i = 0; i < 100; ++i) coins += 1.07;
  player().num_coins = coins;
  update("statsTracker");
  EXPECT_EQ(hud().statsCoins->text(), "107$");

  // Both grow to the left of one right edge.
  EXPECT_DOUBLE_EQ(hud().statsDistance->contentBounds().xMax, hud().statsCoins->contentBounds().xMax);
  EXPECT_LT(hud().statsDistance->contentBounds().yMax, hud().statsCoins->contentBounds().yMin);
}

TEST_F(HudStats, Every800FeetTheCarSpeedsUpAndTheDifficultyRises) {
  startRun();
  player().move_vel_y = -600;
  // Capturing starts before the first update, so the exact text expected later also proves that
  // 799.9 feet printed nothing.
  testing::internal::CaptureStdout();
  placeAt(799.9);
  update("statsTracker");
  EXPECT_EQ(player().move_vel_y, -600);
  EXPECT_EQ(game().gameDifficulty, 1);

  placeAt(800.05);
  update("statsTracker");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "INCREASING SPEED\nINCREASING DIFFICULTY\n");
  // One step adds a tenth: -600 becomes -660.
  EXPECT_DOUBLE_EQ(*player().move_vel_y, -660);
  EXPECT_EQ(game().gameDifficulty, 2);

  // The next step is measured from the distance of the last one.
  placeAt(1600);
  // The last step was taken at 800.05, so 1600 is just 799.95 feet further and changes nothing. At
  // 1600.1 the gap is 800.05 and the speed goes from -660 to -726.
  update("statsTracker");
  EXPECT_DOUBLE_EQ(*player().move_vel_y, -660);
  placeAt(1600.1);
  update("statsTracker");
  EXPECT_NEAR(*player().move_vel_y, -726, 1e-9);
  EXPECT_EQ(game().gameDifficulty, 3);
}

TEST_F(HudStats, SpeedUpsStopAt1500AndTheDifficultyAt6) {
  // Speed divided by -20, growing by a tenth per step and rounded to two places, hence the
  // tolerance of 0.005. Step 9 gives 70.74; step 10 would pass 1500 units and is held there, which
  // reads 75.
  const double mph[] = {33, 36.3, 39.93, 43.92, 48.32, 53.15, 58.46, 64.31, 70.74, 75, 75};
  startRun();
  player().move_vel_y = -600;
  testing::internal::CaptureStdout();
  for (int step = 1; step <= 11; ++step) {
    SCOPED_TRACE(step);
    // Steps of 801 feet lie just over the 800 needed, so each pass brings one speed-up. The
    // difficulty is 2 after the first and stays at 6 from the fifth on.
    placeAt(step * 801.0);
    update("statsTracker");
    EXPECT_NEAR(*player().move_vel_y / -20, mph[step - 1], 0.005);
    EXPECT_EQ(game().gameDifficulty, std::min(step + 1, 6));
  }
  testing::internal::GetCapturedStdout();
  // A tenth more would be -1540, so the limit applies. A standing car stays at 0.
  EXPECT_EQ(spedUp(-1400), -1500);
  EXPECT_EQ(spedUp(0), 0);
}

TEST_F(HudStats, TheNeedleFollowsTheSpeedOnlyWhenItChanges) {
  startRun();
  eng::Image& needle = *hud().speedometerNeedle;
  EXPECT_EQ(needle.rotation(), -145);
  struct Case {
    double speed, degrees;
  };
  // The needle rests at -145 and turns 0.18 degrees per unit of speed: 600 units add 108 and give
  // -37, 1500 add 270 and give 125.
  for (const Case c : {Case{-600, -37}, Case{-1500, 125}, Case{0, -145}, Case{-150, -118}}) {
    player().move_vel_y = c.speed;
    update("speedometer");
    EXPECT_NEAR(needle.rotation(), c.degrees, 1e-9) << c.speed;
  }
  // A rotation the behaviour would not choose itself: if it redrew at the unchanged speed of -150,
  // the needle would jump back to -118.
  needle.setRotation(3);
  update("speedometer");
  EXPECT_EQ(needle.rotation(), 3) << "not redrawn at the same speed";
  // The dial and the needle turn about the same centre.
  EXPECT_NEAR(needle.contentBounds().centerX(), hud().speedometerBG->contentBounds().centerX(), 1e-9);
}

TEST_F(HudStats, TheNeedleReadsRestAfterACrash) {
  startDriving();
  game().gameOver(CrashReason::tree);
  tick();
  EXPECT_EQ(hud().speedometerNeedle->rotation(), -145);
}

TEST_F(HudStats, TheBusPassButtonShowsTheRecordsLevelAndTakesTapsOnlyWithAPass) {
  for (const std::int64_t count : {0, 3}) {
    SCOPED_TRACE(count);
    record().busPassCount = count;
    startDriving();
    eng::Group& button = *player().busPassDisplay;
    EXPECT_EQ(hud().busPassImg->path(), "art/ui/busPassIndicators/busPassLevel" + std::to_string(count) + ".png");
    ticks(60);
    EXPECT_EQ(button.alpha() > 0 && button.isVisible(), count > 0);
    // Forces the button into view even without a pass, so that a tap without effect is due to the
    // count of 0 and not to a hidden button.
    button.setVisible(true);
    button.setAlpha(1);
    tap({button.contentBounds().centerX(), button.contentBounds().centerY()});
    EXPECT_EQ(player().stopping, count > 0);
    // The next pass starts a run of its own, so this one has to be taken down first.
    game().cleanUp();
  }
}

TEST_F(HudStats, ATapOnTheBusPassButtonWhileThePauseIsOnDoesNothing) {
  record().busPassCount = 2;
  startDriving();
  eng::Group& button = *player().busPassDisplay;
  // Waits until the button is really showing, so that the pause is what makes the tap fail.
  tickUntil([&] { return button.alpha() > 0 && button.isVisible(); });
  game().pause();
  tick();
  ASSERT_TRUE(game().game_paused);
  tap({button.contentBounds().centerX(), button.contentBounds().centerY()});
  EXPECT_FALSE(player().stopping);
  EXPECT_TRUE(game().gameHUD->isVisible());
  // Still unset, which is not the same as set to 0: the tap did not touch the entry at all.
  EXPECT_FALSE(game().gameData->busPassUsed.has_value());
}

TEST_F(HudStats, TheHeadsUpDisplayWhileDriving) {
  launch(720, 1560);  // a tall phone: the corners lie beyond the content area
  record().busPassCount = 3;
  startDriving();
  ticks(120);
  player().num_coins = 23.5;
  // A downward swipe brakes the car, which raises the gauge's water above its empty level for the
  // picture.
  swipe(0, 300);
  ticks(2);
  screenshot("hud_driving");
  const ScreenEdges edges = screenEdges(app->display().screen());
  // Measured from the screen's own edges, with a margin of 10 units. y grows downwards, so the top
  // margin is added and the bottom one subtracted.
  EXPECT_NEAR(hud().statsTrackerDisplay->contentBounds().yMin, edges.top + 10, 1e-6);
  EXPECT_NEAR(player().waveIndicatorDisplay->contentBounds().yMax, edges.bottom - 10, 1e-6);
  EXPECT_NEAR(player().busPassDisplay->contentBounds().xMax, edges.right - 10, 1e-6);
}

}  // namespace
}  // namespace rw::test

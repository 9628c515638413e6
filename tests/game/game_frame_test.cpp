/*
 * Checks what the game does in each frame while a run is on: turning the world, leaning and
 * placing the vehicle, scrolling the camera, and passing on sounds, hints, touches and tilt. The
 * tests start a run, set fields of the game or the player directly, then step frames of a chosen
 * length and compare the result. A turn takes several frames: rotateWorld() starts it, the
 * following frames rotate the layer, and one more frame after the full angle is reached settles
 * the heading and returns the state to normal.
 */
#include <gtest/gtest.h>

#include "game_support.hpp"

namespace rw::test {
namespace {

using GameFrame = GameTest;

// Where the world point that lay under the pivot before the turn is now, in the view.
eng::Vec2 underPivot(const eng::Group& world, eng::Vec2 local) { return world.localTransform().apply(local); }

TEST_F(GameFrame, ATurnFollowsElapsedTimeAboutAPivotThatStaysOnScreen) {
  struct Case {
    double frameMs;
    std::vector<double> rotations;  // the world's after each frame of the turn
  };
  // The turn runs at 1.125 degrees per ms, so 90 degrees take 80 ms. At 16.7 ms a frame adds
  // 18.7875; the fifth would reach 93.9 and is held at 90. A 100 ms frame would give 112.5 and is
  // held likewise. The last entry in each list is the finishing frame, which no longer rotates.
  const Case cases[] = {
      {16.7, {-18.7875, -37.575, -56.3625, -75.15, -90, -90}},
      {100, {-90, -90}},
  };
  for (const Case& c : cases) {
    startDriving();
    Game& g = game();
    g.player->setX(270);  // the pivot's x is 320 wherever the vehicle is
    eng::Group& world = *g.gameContentLayerViewGroup;
    const eng::Vec2 pivot{320, g.player->y()};
    // The world point under the pivot, in the layer's own coordinates. Mapping it back after each
    // frame must give the pivot again, which fails if the layer is rotated without being moved to
    // match.
    const eng::Vec2 local = world.localTransform().inverse().apply(pivot);
    const double camera = g.gameView->y();
    g.rotateWorld(-90, 0);
    for (std::size_t i = 0; i < c.rotations.size(); ++i) {
      EXPECT_EQ(g.curState, RunState::rotating) << c.frameMs << " frame " << i;
      tick(c.frameMs);
      EXPECT_NEAR(world.rotation(), c.rotations[i], 1e-9) << c.frameMs << " frame " << i;
      const eng::Vec2 at = underPivot(world, local);
      EXPECT_NEAR(at.x, pivot.x, 1e-6);
      EXPECT_NEAR(at.y, pivot.y, 1e-6);
      // Neither the vehicle nor the camera advances during the turn, though the vehicle still has
      // its speed.
      EXPECT_DOUBLE_EQ(g.player->y(), pivot.y);
      EXPECT_DOUBLE_EQ(g.gameView->y(), camera);
    }
    EXPECT_EQ(g.curState, RunState::normal) << c.frameMs;
    // The heading is kept within 0 to 359, so 0 - 90 becomes 270, while the layer itself stays at
    // -90.
    EXPECT_EQ(g.world_rot, 270);
    g.cleanUp();
  }
}

// Turned about the vehicle, the new road runs the overshoot to the turn's
// side, whatever the heading; the world moves back across by that much.
TEST_F(GameFrame, TheOvershootShiftsTheWorldBackAcrossToTheTurnsSide) {
  struct Case {
    int from;
    double amount;
    int to;
    double dx;
    double dy;
    const char* console;
  };
  const double o = 30;
  // The heading wraps (270 + 90 gives 0), and the shift takes the sign of the turn: +30 in x for
  // +90, -30 for -90, with y unchanged. The console shows the new heading, the side, the compass
  // name and the overshoot.
  const Case cases[] = {
      {270, 90, 0, o, 0, "0LEFT\n....north\n30???\n"},        {0, 90, 90, o, 0, "90LEFT\n....east\n30???\n"},
      {90, 90, 180, o, 0, "180LEFT\n....south\n30???\n"},     {180, 90, 270, o, 0, "270LEFT\n....west\n30???\n"},
      {90, -90, 0, -o, 0, "0RIGHT\n....north\n30???\n"},      {180, -90, 90, -o, 0, "90RIGHT\n....east\n30???\n"},
      {270, -90, 180, -o, 0, "180RIGHT\n....south\n30???\n"}, {0, -90, 270, -o, 0, "270RIGHT\n....west\n30???\n"},
  };
  startDriving();
  Game& g = game();
  eng::Group& world = *g.gameContentLayerViewGroup;
  for (const Case& c : cases) {
    g.world_rot = c.from;
    g.rotateWorld(c.amount, o);
    // This frame completes the rotation. The position is read after it, so that the difference
    // below holds only the shift made by the finishing frame.
    tick(100);
    const double x = world.x();
    const double y = world.y();
    testing::internal::CaptureStdout();
    tick();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console);
    EXPECT_EQ(g.world_rot, c.to) << c.from << " " << c.amount;
    EXPECT_NEAR(world.x() - x, c.dx, 1e-9) << c.from << " " << c.amount;
    EXPECT_NEAR(world.y() - y, c.dy, 1e-9) << c.from << " " << c.amount;
  }
}

TEST_F(GameFrame, ASecondTurnRequestDuringATurnChangesNothing) {
  startDriving();
  Game& g = game();
  g.player->turnEnabled = true;
  g.player->turnDirection = -90;
  // Starting a turn uses up the pending swipe, so the same swipe cannot start another.
  g.rotateWorld(90, 12);
  EXPECT_FALSE(g.player->turnEnabled);
  EXPECT_FALSE(g.player->turnDirection);
  // Half way: 40 ms at 1.125 degrees per ms is 45 degrees. The opposite request must leave both
  // the angle and the overshoot of the running turn as they were.
  tick(40);
  g.rotateWorld(-90, 99);
  EXPECT_DOUBLE_EQ(g.rotation_amount, 90);
  EXPECT_DOUBLE_EQ(g.overshoot, 12);
  tick(40);
  tick(40);
  EXPECT_EQ(g.world_rot, 90);
  EXPECT_DOUBLE_EQ(g.gameContentLayerViewGroup->rotation(), 90);
}

TEST_F(GameFrame, TheVehicleLeansIntoATurnAndComesBackToLevel) {
  startDriving();
  Game& g = game();
  g.player->turnEnabled = true;
  g.player->turnDirection = -90;
  // The lean grows by 0.5 degrees a frame, so 20 frames give 10.
  ticks(20);
  EXPECT_NEAR(g.player->rotation(), 10, 1e-9);
  EXPECT_NEAR(g.tires_1->rotation(), 10, 1e-9);
  g.player->turnDirection.reset();
  // Coming back takes 0.8 a frame: 10 - 13 x 0.8 = -0.4, just past level. The next frame sets the
  // angle to exactly 0 instead of swinging on.
  ticks(13);
  EXPECT_NEAR(g.player->rotation(), -0.4, 1e-9);
  EXPECT_TRUE(g.evenOutAfterRight);
  tick();
  EXPECT_EQ(g.player->rotation(), 0);
  EXPECT_EQ(g.tires_1->rotation(), 0);
  EXPECT_FALSE(g.evenOutAfterRight);

  // To the left, and not while paused.
  g.player->turnDirection = 90;
  ticks(4);
  EXPECT_NEAR(g.player->rotation(), -2, 1e-9);
  g.pause();
  ticks(4);
  EXPECT_NEAR(g.player->rotation(), -2, 1e-9);
}

TEST_F(GameFrame, TheVehicleIsHeldOnTheRoadAndTheTyresFollowIt) {
  struct Case {
    double x;
    double velX;
    double velY;
    double tyreX;
  };
  // The first two cases lie outside the road and are held at its limits, 440 and 200. Moving
  // sideways puts the tyres 7 units to that side, but only while the vehicle also drives forward,
  // as the case with no forward speed shows.
  const Case cases[] = {
      {450, 0, -600, 440},   {199, 0, -600, 200}, {300, -425, -600, 293},
      {300, 425, -600, 307}, {300, -425, 0, 300}, {300, 0, -600, 300},
  };
  startDriving();
  Game& g = game();
  for (const Case& c : cases) {
    g.player->setX(c.x);
    g.player->move_vel_x = c.velX;
    g.player->move_vel_y = c.velY;
    tick();
    EXPECT_DOUBLE_EQ(g.tires_1->x(), c.tyreX) << c.x << " " << c.velX << " " << c.velY;
  }
}

TEST_F(GameFrame, RequestsOfTheRoadWorldAreRelayedOnceInTheNextFrame) {
  startDriving();
  Game& g = game();
  audio->clearCalls();
  // The drain is requested first, yet the coin is heard first: the order of the effects does not
  // follow the order of the requests. The second frame shows that neither is repeated.
  g.sfxDrain = true;
  g.sfxCoin = true;
  tick();
  tick();
  EXPECT_EQ(effectsPlayed(),
            (std::vector<std::string>{"sound/sfx/Coin-Collection-SFX.mp3", "sound/sfx/Water-Draining-SFX.mp3"}));
  EXPECT_FALSE(g.sfxCoin);

  // The widget spaces hints from the start of driving.
  tickUntil(3500 + MessageWidget::messageDelay + 100);
  // The message holds a single value, so of several hints set within one frame the last one wins.
  for (const char* hint : {"first", "second", "third"}) g.message = hint;
  tick();
  EXPECT_FALSE(g.message);
  ASSERT_TRUE(g.message_widget->messageText());
  EXPECT_EQ(g.message_widget->messageText()->text(), "third");
}

TEST_F(GameFrame, TheBusPassButtonFadesInOnlyWithAPassAtTheBaseSpeedOrFaster) {
  startDriving();
  Game& g = game();
  const eng::Ref<eng::Group> button = g.player->busPassDisplay;
  ASSERT_TRUE(button);
  ticks(3);
  EXPECT_EQ(button->alpha(), 0);

  record().busPassCount = 1;
  // Driving forward is negative, so -599 is one unit too slow.
  g.player->move_vel_y = -599;
  ticks(3);
  EXPECT_EQ(button->alpha(), 0);
  g.player->move_vel_y = -600;
  ticks(3);
  // The button gains 0.02 a frame, 0.06 after three. Sixty more would make 1.26, but it stops at
  // 1. Below the base speed it goes to 0 at once, without fading.
  EXPECT_NEAR(button->alpha(), 0.06, 1e-9);
  EXPECT_TRUE(button->isVisible());
  ticks(60);
  EXPECT_EQ(button->alpha(), 1);
  g.player->move_vel_y = -300;
  tick();
  EXPECT_EQ(button->alpha(), 0);
}

TEST_F(GameFrame, NormalFramesScrollWithTheVehicleAndPausedOnesDoNot) {
  startDriving();
  Game& g = game();
  const double camera = g.gameView->y();
  const double y = g.player->y();
  // 100 ms at 600 units per second is 60 units: the vehicle goes up by that much and the view
  // comes down by the same.
  tick(100);
  EXPECT_NEAR(g.player->y(), y - 60, 1e-9);
  EXPECT_NEAR(g.gameView->y(), camera + 60, 1e-9);
  // The vehicle stays where it was on screen.
  EXPECT_NEAR(g.gameView->y() + g.player->y(), camera + y, 1e-9);

  g.pause();
  tick(100);
  EXPECT_NEAR(g.gameView->y(), camera + 60, 1e-9);
  EXPECT_NEAR(g.player->y(), y - 60, 1e-9);
  // A turn under way still completes.
  g.rotateWorld(90, 0);
  // Two frames are needed even when the first is long enough for the whole angle, since the
  // heading changes in the finishing frame.
  tick(100);
  tick();
  EXPECT_EQ(g.world_rot, 90);
}

TEST_F(GameFrame, TouchAndTiltReachTheControlsOnlyWhileDriving) {
  auto relayed = [this](const std::string& handler) { return count("controls", "player " + handler); };
  auto swipe = [this] {
    input->touch().feed(eng::TouchPhase::began, 1, {300, 300});
    input->touch().feed(eng::TouchPhase::ended, 1, {300, 200});
  };
  startRun();
  // Driving starts at 3500 ms, so this swipe comes too early and is dropped, not kept for later.
  tickUntil(3400);
  swipe();
  tick();
  EXPECT_EQ(relayed("globalTouch"), 0);
  EXPECT_EQ(relayed("globalAccelerometer"), 0);

  tickUntil(3600);
  swipe();
  // A swipe is two touch events, began and ended, and each is relayed. Tilt is relayed once per
  // frame instead.
  EXPECT_EQ(relayed("globalTouch"), 2);
  const int tilts = relayed("globalAccelerometer");
  tick();
  EXPECT_EQ(relayed("globalAccelerometer"), tilts + 1);

  game().pause();
  swipe();
  ticks(2);
  EXPECT_EQ(relayed("globalTouch"), 2);
  EXPECT_EQ(relayed("globalAccelerometer"), tilts + 1);
}

TEST_F(GameFrame, AndroidRelaysTheAccelerometer) {
  // Launches the app as Android before the run starts; the tilt then goes to the Android handler
  // alone.
  launch(kAndroid);
  startDriving();
  input->tilt().setGravity(0.5);
  input->tilt().setRotationRate(1);
  tickUntil(now() + 100);
  const std::vector<std::string> all = calls("controls");
  EXPECT_NE(std::find(all.begin(), all.end(), "player globalAccelerometerAndroid"), all.end());
  EXPECT_EQ(std::find(all.begin(), all.end(), "player globalAccelerometer"), all.end());
}

}  // namespace
}  // namespace rw::test

// The sprite behaviour on the run's vehicle, tyres, smoke and pooled objects.

#include <gtest/gtest.h>

#include "game/vehicle_run_support.hpp"

namespace rw::test {
namespace {

using SpriteBehaviour = VehicleRunTest;

// Needs a built run: cleanUp releases the sprite and empties this pointer, so the next run's
// picture has to be fetched anew.
eng::Sprite& pictureOf(GameObject& obj) { return *obj.state.animation.sprite_anim; }

TEST_F(SpriteBehaviour, TheVehicleSheetFollowsTheEquippedVehicle) {
  struct Case {
    const char* vehicle;
    const char* sheet;
  };
  const Case cases[] = {
      {"minivan", "art.player.Van_Sprite_Sheet_Small"},
      {"sedan", "art.player.Sedan_Sprite_Sheet_Small"},
      {"sportscar", "art.player.Sportscar_Sprite_Sheet_Small"},
      {"hovercraft", "art.player.Van_Sprite_Sheet_Small"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vehicle);
    // Set before startRun, because the sheet is picked while the run is built; a vehicle without a
    // sheet of its own gets the van's.
    record().equipedVehic = c.vehicle;
    startRun();
    EXPECT_EQ(pictureOf(player()).sheetName(), c.sheet);
    EXPECT_EQ(pictureOf(player()).sequence(), "Car_Static");
    EXPECT_EQ(pictureOf(tyres()).sheetName(), "art.player.Tire_Sprite_Sheet_Small");
    EXPECT_EQ(pictureOf(*game().smoke).sheetName(), "art.player.Smoke_Sprite_Sheet");
    game().cleanUp();
  }
}

TEST_F(SpriteBehaviour, AnUpdateWithoutATimeStepBuildsThePictureAndPlaysRequestsButDoesNotWobble) {
  startRun();  // the run controller updates the sprites once, without a time step
  eng::Sprite& car = pictureOf(player());
  EXPECT_EQ(car.parent().get(), &player());
  EXPECT_FALSE(player().animation.has_value());
  EXPECT_EQ(pictureOf(tyres()).sequence(), "Tire_Static");
  EXPECT_FALSE(tyres().anim_set.has_value());

  player().proAnimate = "moving";
  player().animation = "Car_Stop";
  // Called directly instead of through tick(), as a frame would bring a time step and let the
  // "moving" wobble begin. With 0 the request for Car_Stop is still played, but the picture keeps
  // its place at the origin.
  game().context().objBhvrMap.findBhvr("animation", "sprite")->update(player(), 0);
  EXPECT_EQ(car.sequence(), "Car_Stop");
  EXPECT_EQ(car.x(), 0);
  EXPECT_EQ(car.y(), 0);
}

// A set its sheet lacks, asked for on every frame, and a sheet the catalogue
// lacks, on several objects, each get one console line; the picture shows on.
TEST_F(SpriteBehaviour, EachNameNotFoundIsReportedOnce) {
  startDriving();
  testing::internal::CaptureStdout();
  for (int i = 0; i < 3; ++i) {
    player().animation = "Car_Crahs";
    tyres().anim_set = "Car_Crahs";
    tick();
  }
  ObjectRecord ghost;
  ghost.name = "ghost";
  ghost.sprite = "art.player.Ghost_Sprite_Sheet";
  ghost.bhvrs = {{"animation", "sprite"}};
  for (int i = 0; i < 2; ++i) game().initLoadObject(ghost)->initBhvr();
  const std::string out = testing::internal::GetCapturedStdout();
  const auto count = [&out](const std::string& line) {
    int n = 0;
    for (std::size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Unknown animation set \"Car_Crahs\" in sheet \"art.player.Van_Sprite_Sheet_Small\"\n"), 1) << out;
  EXPECT_EQ(count("Unknown animation set \"Car_Crahs\" in sheet \"art.player.Tire_Sprite_Sheet_Small\"\n"), 1) << out;
  EXPECT_EQ(count("Unknown animation sheet \"art.player.Ghost_Sprite_Sheet\" on ghost\n"), 1) << out;
  // One set name missing from two sheets gives two lines and the missing sheet a third, so this
  // total also catches a repeat in other words.
  EXPECT_EQ(count("Unknown"), 3) << out;
  EXPECT_EQ(pictureOf(player()).sequence(), "Car_Static");
}

TEST_F(SpriteBehaviour, OfTwoRequestsInOneFrameTheLaterWins) {
  startDriving();
  // The two requests wait in separate fields that keep no record of which was set first, so the
  // outcome rests on animation being handled after anim_set.
  player().anim_set = "Car_Crash";
  player().animation = "Car_Fishtail";
  tick();
  EXPECT_EQ(pictureOf(player()).sequence(), "Car_Fishtail");
  EXPECT_FALSE(player().anim_set.has_value());
  EXPECT_FALSE(player().animation.has_value());
}

TEST_F(SpriteBehaviour, TheWobbleDriftsAndReturnsEvery400Ms) {
  startDriving();
  player().proAnimate = "moving";
  eng::Sprite& car = pictureOf(player());
  // Finds the start of a cycle. The condition is tested before each tick, so a picture already at
  // the origin costs no frame.
  tickUntil([&] { return car.x() == 0 && car.y() == 0; });
  const double back = now();
  // At 3600 frames a minute a frame lasts 16.67 ms, so 11 updates take 183 ms and put x at 2.2.
  // The twelfth ends at 200 ms, where the drift turns, and x steps back to 2.0.
  ticks(11);  // the updates of the first 200 ms
  EXPECT_NEAR(car.x(), 11 * 0.2, 1e-9);
  EXPECT_NEAR(car.y(), 11 * 0.3, 1e-9);
  tick();
  EXPECT_NEAR(car.x(), 10 * 0.2, 1e-9);
  tickUntil([&] { return car.x() == 0 && car.y() == 0; });
  EXPECT_NEAR(now() - back, 400, eng::kFrameMs);
  EXPECT_EQ(car.rotation(), 0);
}

TEST_F(SpriteBehaviour, AfterTheFishtailCrashTheVehicleIgnoresRequestsUntilANewRun) {
  startDriving();
  player().animation = "Car_FishTail_Crash";
  tick();
  EXPECT_TRUE(player().puddled);
  player().animation = "Car_Static";
  tick();
  EXPECT_EQ(pictureOf(player()).sequence(), "Car_FishTail_Crash");
  EXPECT_FALSE(tyres().isVisible());

  game().cleanUp();
  startRun();
  EXPECT_FALSE(player().puddled);
}

TEST_F(SpriteBehaviour, TheFloodSpinTurnsCarAndTyresAndSetsThemUprightEightSecondsLater) {
  startDriving();
  player().proAnimate = "flood";
  tick();
  const double firstSpin = now();
  // With the frame before, 300 spinning frames; -30 over them averages a tenth of a degree a
  // frame.
  ticks(299);
  EXPECT_NEAR(pictureOf(player()).rotation(), -30, 1e-6);
  EXPECT_NEAR(pictureOf(tyres()).rotation(), -30, 1e-6);
  EXPECT_EQ(pictureOf(tyres()).sequence(), "Tire_water");

  player().proAnimate = "static";
  // The reset counts from the first spinning frame, not the last: the spin stops about 5 s in, and
  // the angle then stands still until 8 s. The frame at 7983 ms is the last to show it.
  tickUntil([&] { return now() >= firstSpin + 7980; });
  EXPECT_NEAR(pictureOf(player()).rotation(), -30, 1e-6);
  tickUntil([&] { return now() + eng::kTimeSlackMs >= firstSpin + 8000; });
  EXPECT_EQ(pictureOf(player()).rotation(), 0);
  EXPECT_EQ(pictureOf(tyres()).rotation(), 0);
  EXPECT_EQ(pictureOf(tyres()).sequence(), "Tire_Static");
}

TEST_F(SpriteBehaviour, APendingSpinResetIsHarmlessAfterTheRunEnds) {
  startDriving();
  player().proAnimate = "flood";
  ticks(10);
  // Ten frames in, the reset is still nearly eight seconds off when the run and its pictures go.
  game().cleanUp();
  tickUntil([&] { return now() > 9000; });
  EXPECT_TRUE(player().isReleased());
}

TEST_F(SpriteBehaviour, PauseSignalsFreezeAndRestartObjectAnimationsButNotADrain) {
  startDriving();
  ObjectRecord coin;
  coin.sprite = "art.obstacles.Coin_Sprite_Sheet";
  coin.bhvrs = {{"animation", "sprite"}};
  // A copy of the coin that differs in its sheet alone, so the sheet is what sets a drain apart.
  ObjectRecord drain = coin;
  drain.sprite = "art.obstacles.trash";
  GameObject& coinObj = *game().dynamicLoadObject(coin);
  GameObject& drainObj = *game().dynamicLoadObject(drain);
  tick();
  ASSERT_FALSE(pictureOf(coinObj).isPaused());

  game().pause_coin = true;
  tick();
  EXPECT_TRUE(pictureOf(coinObj).isPaused());
  EXPECT_TRUE(pictureOf(drainObj).isPaused());
  EXPECT_TRUE(pictureOf(*game().smoke).isPaused());

  // This signal restarts the coin and the smoke and takes pause_coin down in the same frame, but
  // stays up itself a little longer; the next frame, 16.67 ms on, finds it down.
  game().pause_coin2 = true;
  tick();
  EXPECT_FALSE(pictureOf(coinObj).isPaused());
  EXPECT_FALSE(pictureOf(*game().smoke).isPaused());
  EXPECT_TRUE(pictureOf(drainObj).isPaused());
  EXPECT_FALSE(game().pause_coin);
  EXPECT_TRUE(game().pause_coin2);
  const double resumed = now();
  tickUntil([&] { return now() >= resumed + 10; });
  EXPECT_FALSE(game().pause_coin2);
}

TEST_F(SpriteBehaviour, ATimedObjectIsRemovedOnceItsDurationHasPassed) {
  startDriving();
  ObjectRecord puff;
  puff.ani_duration = 100;
  puff.bhvrs = {{"animation", "normal"}, {"animation", "follow_player"}};
  const eng::Ref<GameObject> obj = game().dynamicLoadObject(puff);
  const double born = now();
  tickUntil([&] { return obj->isReleased(); });
  // Removal shows only at the end of a frame, so anything from 100 ms to two frames later, about
  // 133 ms, passes.
  EXPECT_NEAR(now() - born, 100 + eng::kFrameMs, eng::kFrameMs);
  EXPECT_EQ(std::count(game().objects.begin(), game().objects.end(), obj), 0);
}

TEST_F(SpriteBehaviour, CleanUpRemovesThePictureAndDisposesOfTheFactory) {
  startDriving();
  // A second reference, since cleanUp empties the player's own and the sprite must still be there
  // to be asked whether it was released.
  const eng::Ref<eng::Sprite> car = player().state.animation.sprite_anim;
  game().cleanUp();
  EXPECT_TRUE(car->isReleased());
  EXPECT_FALSE(player().state.animation.sprite_anim);
  EXPECT_FALSE(player().state.animation.spriteFactory.has_value());
}

}  // namespace
}  // namespace rw::test

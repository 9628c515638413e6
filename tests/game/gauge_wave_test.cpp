// The rain gauge, the flood wave of the seventh brake, its removal by a tow
// truck, and the crash picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/display_support.hpp"
#include "game/vehicle_run_support.hpp"

namespace rw::test {
namespace {

class GaugeWave : public VehicleRunTest {
 protected:
  FloodWave& wave() { return player().state.player.wave; }
  const std::string& crashPicture() { return player().state.player.failImg->path(); }

  // Six brakes leave the gauge just under the mark; the seventh fills it
  // and the wave is built in the frame after it.
  void bringTheWave() {
    for (int i = 0; i < 6; ++i) brakeCycle();
    ASSERT_DOUBLE_EQ(gaugeLevel(), 16);
    swipe(0, 300);
    ASSERT_DOUBLE_EQ(gaugeLevel(), 18.5);
    ASSERT_FALSE(wave().floodGroup);
    tick();
    ASSERT_TRUE(wave().floodGroup);
    waveBegan = now();
  }

  double sinceWave() const { return now() - waveBegan; }

  // The tow-truck offer is up after a crash; a touch on it takes the truck.
  void takeTheTowTruck() {
    record().towTruckCount = 1;
    ASSERT_TRUE(tickUntil([&] { return game().tow_panel != nullptr; }));
    game().curState = RunState::startTowTruck;
  }

  double waveBegan = 0;

  // The wave's water and the gauge's are blue; the ground behind them is not.
  static bool isWater(eng::Color c) { return c.b > c.r + 40; }
  static bool near(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) < 30 && std::abs(a.g - b.g) < 30 && std::abs(a.b - b.b) < 30;
  }
  // The height of the gauge's water in the picture, up its middle from the
  // gauge's floor (the gauge stands 10 units in from the bottom-left corner).
  static int gaugeWater(const eng::test::Picture& picture) {
    const int x = 10 + 51;
    int height = 0;
    while (height < 300 && near(picture.at(x, picture.height() - 21 - height), eng::Color::rgba(70, 150, 225))) {
      ++height;
    }
    return height;
  }
};

TEST_F(GaugeWave, TheSeventhBrakeBringsTheWaveThatStopsAndSpinsTheCarAndEndsTheRun) {
  startDriving();
  ASSERT_DOUBLE_EQ(gaugeLevel(), 1);
  bringTheWave();
  EXPECT_EQ(player().state.player.flood_dt, 0);
  EXPECT_EQ(game().gamePlayerViewGroup->child(0), wave().floodGroup) << "behind the car";

  ASSERT_TRUE(tickUntil([&] { return player().move_vel_y == 0; }));
  EXPECT_NEAR(sinceWave(), 855, eng::kFrameMs);
  EXPECT_EQ(player().proAnimate, "flood");
  EXPECT_LE(wave().flood->x(), 0);
  for (const eng::Ref<eng::Leaf>& crest : wave().flood_tops) EXPECT_TRUE(crest->isVisible());

  const double spinBefore = player().state.animation.sprite_anim->rotation();
  ASSERT_TRUE(tickUntil([&] { return player().gameover; }));
  EXPECT_NEAR(sinceWave(), 2700, eng::kFrameMs);
  EXPECT_LT(player().state.animation.sprite_anim->rotation(), spinBefore - 10);
  EXPECT_EQ(player().theReason, CrashReason::wave);
  EXPECT_DOUBLE_EQ(gaugeLevel(), 1);
  EXPECT_TRUE(wave().floodGroup) << "the wave stays until removed";
  tick();
  EXPECT_EQ(crashPicture(), "art/ui/fail_wipeout.png");
  EXPECT_TRUE(player().failMessageDisplay->isVisible());
}

// Read from the pictures: the gauge's water rises a brake's worth (2.5 x 10
// units) with each brake; the wave, coming in from the right, first fills the
// screen right of the car and then both sides of it, the car standing in it.
TEST_F(GaugeWave, TheGaugeRisesWithEachBrakeAndTheWaveSweepsInUntilTheCarStandsInIt) {
  startDriving();
  struct Shot {
    int water;
    bool wetLeft;
    bool wetRight;
  };
  const auto shoot = [&](const std::string& name) {
    const eng::test::Picture picture(screenshot(name));
    EXPECT_TRUE(picture.loaded()) << name;
    if (!picture.loaded()) return Shot{};
    const eng::Bounds car = player().contentBounds();
    const int y = static_cast<int>(car.centerY());
    return Shot{gaugeWater(picture), isWater(picture.at(static_cast<int>(car.xMin) - 40, y)),
                isWater(picture.at(static_cast<int>(car.xMax) + 40, y))};
  };

  std::vector<Shot> brakes{shoot("gauge_empty")};
  for (int i = 1; i <= 6; ++i) {
    brakeCycle();
    brakes.push_back(shoot("gauge_after_" + std::to_string(i) + "_brakes"));
  }
  EXPECT_GT(brakes[0].water, 0);
  for (std::size_t i = 1; i < brakes.size(); ++i) {
    EXPECT_NEAR(brakes[i].water - brakes[i - 1].water, 25, 6) << i << " brakes";
    EXPECT_FALSE(brakes[i].wetLeft || brakes[i].wetRight) << i << " brakes";
  }

  swipe(0, 300);
  tick();
  waveBegan = now();
  struct Moment {
    double ms;
    bool wetLeft;
    bool wetRight;
  };
  for (const Moment m : {Moment{500, false, true}, Moment{1500, true, true}}) {
    tickUntil([&] { return sinceWave() >= m.ms; });
    const Shot shot = shoot("wave_" + std::to_string(static_cast<int>(m.ms)) + "ms");
    EXPECT_EQ(shot.wetLeft, m.wetLeft) << m.ms;
    EXPECT_EQ(shot.wetRight, m.wetRight) << m.ms;
  }
  tickUntil([&] { return player().gameover; });
  tick();
  screenshot("wave_run_over");
  EXPECT_TRUE(player().failMessageDisplay->isVisible());
}

TEST_F(GaugeWave, ATreeDuringTheWaveEndsTheRunAtOnceAndTheWaveStillEndsItAgainAt2700) {
  startDriving();
  bringTheWave();
  tickUntil([&] { return sinceWave() >= 1000; });
  game().gameOver(CrashReason::tree);
  tick();
  EXPECT_EQ(player().theReason, CrashReason::tree);
  EXPECT_EQ(crashPicture(), "art/ui/fail_crash.png");

  ASSERT_TRUE(tickUntil([&] { return player().theReason == CrashReason::wave; }));
  EXPECT_NEAR(sinceWave(), 2700, eng::kFrameMs);
  tick();
  EXPECT_EQ(crashPicture(), "art/ui/fail_wipeout.png");
}

TEST_F(GaugeWave, ATowTruckAfterAWaveFadesItOutInTwoUpdatesAndLeavesTheGaugeEmpty) {
  startDriving();
  bringTheWave();
  takeTheTowTruck();
  const eng::Ref<eng::Group> floodGroup = wave().floodGroup;
  tick();
  EXPECT_NEAR(floodGroup->alpha(), 0.51, 1e-9);
  EXPECT_TRUE(player().flood_clean_up);
  EXPECT_FALSE(player().failMessageDisplay->isVisible());

  ASSERT_TRUE(tickUntil([&] { return game().towOrBus == Rescue::tow; }));
  EXPECT_FALSE(wave().floodGroup);
  EXPECT_TRUE(floodGroup->isReleased());
  ASSERT_TRUE(tickUntil([&] { return game().curState == RunState::normal && !game().game_paused; }));
  EXPECT_DOUBLE_EQ(gaugeLevel(), 1);

  // The next brake sounds and runs like any other.
  tickUntil([&] { return player().state.controls.brakingAllowed; });
  const int sounded = timesPlayed("brakes");
  brakeCycle();
  EXPECT_EQ(timesPlayed("brakes"), sounded + 1);
  EXPECT_DOUBLE_EQ(gaugeLevel(), 3.5);
}

TEST_F(GaugeWave, ATowTruckAfterATreeLeavesTheGaugeAsItWas) {
  startDriving();
  for (int i = 0; i < 3; ++i) brakeCycle();
  game().gameOver(CrashReason::tree);
  takeTheTowTruck();
  ASSERT_TRUE(tickUntil([&] { return game().curState == RunState::normal && !game().game_paused; }));
  EXPECT_DOUBLE_EQ(gaugeLevel(), 8.5);
  EXPECT_FALSE(wave().floodGroup);
}

TEST_F(GaugeWave, TheCrashPictureFollowsTheReason) {
  struct Case {
    CrashReason reason;
    const char* picture;
  };
  const Case cases[] = {
      {CrashReason::tree, "art/ui/fail_crash.png"},   {CrashReason::streetlamp, "art/ui/fail_crash.png"},
      {CrashReason::puddle, "art/ui/fail_crash.png"}, {CrashReason::barrier, "art/ui/fail_wrongturn.png"},
      {CrashReason::wave, "art/ui/fail_wipeout.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    startDriving();
    EXPECT_FALSE(player().failMessageDisplay->isVisible());
    game().gameOver(c.reason);
    tick();
    EXPECT_EQ(crashPicture(), c.picture);
    EXPECT_TRUE(player().failMessageDisplay->isVisible());
    // In front of everything shown (the run controller keeps raising the
    // heads-up display, hidden since the crash).
    const auto& shown = app->stage()->children();
    const auto at = std::find(shown.begin(), shown.end(), player().failMessageDisplay);
    ASSERT_NE(at, shown.end());
    for (auto above = at + 1; above != shown.end(); ++above) EXPECT_FALSE((*above)->isVisible());
    game().cleanUp();
    EXPECT_TRUE(player().failMessageDisplay->isReleased());
  }
}

TEST_F(GaugeWave, CleanUpRemovesTheGaugeAndAWaveStillStanding) {
  startDriving();
  bringTheWave();
  ticks(10);
  const eng::Ref<eng::Group> gauge = player().waveIndicatorDisplay;
  const eng::Ref<eng::Group> floodGroup = wave().floodGroup;
  game().cleanUp();
  EXPECT_TRUE(gauge->isReleased());
  EXPECT_TRUE(floodGroup->isReleased());
  EXPECT_FALSE(wave().floodGroup);
  EXPECT_FALSE(player().state.player.rainSpriteFactory.has_value());
  EXPECT_FALSE(player().proAnimate.has_value());
}

}  // namespace
}  // namespace rw::test

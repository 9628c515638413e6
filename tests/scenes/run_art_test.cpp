// What a run shows was decoded while the title waited: from the build on,
// through corners, the pause panel, a bus pass, a tow truck and a crash of
// each kind and the score panel, no picture is decoded that the title had
// not made ready but the score panel's picture of the crash. Screens
// of several densities, so each factory's choice of variant is covered.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "scenes/road_driver.hpp"
#include "support/scripted_roads.hpp"
#include "ui/panel_app_support.hpp"

namespace rw::test {
namespace {

class RunArtCheck : public PanelApp {
 protected:
  RunArtCheck() { decodesAhead = true; }

  void takeReady() {
    for (const eng::Ref<eng::Texture>& texture : app().display().liveTextures()) ready_.insert(texture.get());
  }

  // The file pictures in use that were not made ready, by the paths of the
  // images showing them (sprites are counted only).
  void expectAllReady(const std::string& when) {
    int unready = 0;
    for (const eng::Ref<eng::Texture>& texture : app().display().liveTextures())
      unready += !ready_.contains(texture.get());
    std::vector<std::string> paths;
    eng::walkTopmostFirst(app().stage(), [&](const eng::Ref<eng::DisplayObject>& object) {
      const auto image = std::dynamic_pointer_cast<eng::Image>(object);
      if (image && image->texture() && !image->path().empty() && !ready_.contains(image->texture().get())) {
        paths.push_back(image->path());
      }
      return false;
    });
    EXPECT_EQ(unready, 0) << when << ": " << ::testing::PrintToString(paths);
  }

  // Frames, each followed by the check.
  void checkedFrames(int frames, const std::string& when) {
    for (int i = 0; i < frames && !HasFailure(); ++i) {
      app().tick();
      expectAllReady(when);
    }
  }

  // The crash message was made ready too; the score panel's picture of the
  // reason alone is taken at its crash, to be decoded ahead while the crash
  // plays out.
  void crashChecked(CrashReason reason, const std::string& when) {
    const std::vector<eng::Ref<eng::Texture>> before = app().display().liveTextures();
    crash(reason, 100);
    int taken = 0;
    for (const eng::Ref<eng::Texture>& texture : app().display().liveTextures()) {
      if (std::find(before.begin(), before.end(), texture) != before.end()) continue;
      ready_.insert(texture.get());
      ++taken;
    }
    EXPECT_LE(taken, 1) << when;
    while (!game().game_paused && !HasFailure()) {
      app().tick();
      expectAllReady(when);
    }
  }

 private:
  std::set<const eng::Texture*> ready_;
};

class RunArt : public RunArtCheck, public ::testing::WithParamInterface<eng::WindowSize> {
 protected:
  void SetUp() override { window = GetParam(); }
};

TEST_P(RunArt, ARunDecodesNothingTheTitleDidNotMakeReady) {
  PlayerData record = playedRecord();
  record.busPassCount = 1;
  record.towTruckCount = 1;
  launchWith(record);
  // Two right turns, straights of each of the three layouts around them: every
  // obstacle and roadside picture of the first level comes by.
  context().random = test_support::scripted({1, 1, 6, 1, 2, 1, 3, 6, 2, 3});
  runFor(500);
  takeReady();

  tapImage(kPlayImage);
  checkedFrames(240, "the build and the countdown");
  RoadDriver driver(app(), input());
  const auto drive = [&](int frames, const std::string& when) {
    for (int i = 0; i < frames && !HasFailure(); ++i) {
      driver.step(game());
      checkedFrames(1, when);
    }
    ASSERT_FALSE(game().player->gameover) << when;
  };
  // Two corners taken, and the second well behind: the road is clear for a stop.
  while (driver.swipes() < 2 && !game().player->gameover && !HasFailure()) drive(1, "the road");
  drive(60, "the road");

  // Braked to a crawl, the bus pass shows; tapped, it stops the car for the bus.
  tapFound("drag 320 300 320 700 100");
  const eng::Ref<eng::Group> pass = game().player->busPassDisplay;
  for (int i = 0; i < 300 && !game().bus && !HasFailure(); ++i) {
    if (pass->isVisible() && pass->alpha() >= 1) tap(pass);
    drive(1, "the bus pass");
  }
  ASSERT_TRUE(game().bus) << "the bus came";
  drive(60 * 6, "the bus ride");

  tap(game().pause_btn);
  checkedFrames(30, "the pause panel");
  ASSERT_TRUE(pausePanel());
  tapImage("art/ui/resume.png");
  checkedFrames(60, "resumed");

  crashChecked(CrashReason::tree, "a crash into a tree");
  ASSERT_TRUE(towPanel());
  tapImage("art/ui/Tow_Panel.png");
  checkedFrames(60 * 8, "the tow truck");
  crashChecked(CrashReason::wave, "the flood wave");
  while (!game().def_panel) app().tick();
  expectAllReady("the score panel");
  tapImage("art/ui/ui_score/drive_again.png");
  checkedFrames(240, "a run built again");
  crashChecked(CrashReason::barrier, "a missed corner");
}

TEST_F(RunArtCheck, AVehicleEquippedWhileTheTitleWaitsIsTheOneMadeReady) {
  launchWith(playedRecord());
  runFor(500);
  // As the shop's equip does, with the title underneath.
  context().appState.player_data->equipedVehic = "sedan";
  runFor(100);
  takeReady();
  tapImage(kPlayImage);
  checkedFrames(240, "a sedan's run built");
  EXPECT_EQ(game().player->ride_name, "sedan");
}

// PLAY on the very first title frame: little of the run is decoded yet, so
// the cross-fade waits at the title until it is. The heads-up display shows
// at once over the title, its few small pictures decoded as they first
// draw; from then on no frame of the wait, the fade or the countdown
// decodes a picture as it draws it.
TEST_F(RunArtCheck, PlayOnTheFirstTitleFrameFadesInOnceTheRunsArtIsDecoded) {
  launchWith(playedRecord());
  app().tick();
  app().display().render();
  tapImage(kPlayImage);
  app().display().render();
  ASSERT_TRUE(app().scenes().isWaitingToFade());
  const std::size_t onDemand = app().display().decodedOnDemand();
  int waited = 0;
  for (int i = 0; i < 240 && !HasFailure(); ++i) {
    waited += app().scenes().isWaitingToFade() ? 1 : 0;
    app().tick();
    app().display().render();
  }
  EXPECT_LE(waited, eng::kMostFadeWaitFrames);
  EXPECT_EQ(app().scenes().current(), kGameScene);
  EXPECT_TRUE(game().player);
  EXPECT_EQ(app().display().decodedOnDemand(), onDemand);
}

// A run's art is some 36 MB; the title's own, a tenth of that.
constexpr double kRunArtBytes = 30e6;

TEST_F(RunArtCheck, TheArtIsHeldWhileTheMenuWaitsAndLetGoWhileAnotherMenuOrTheTutorialIsUp) {
  launchWith(playedRecord());
  runFor(500);
  const auto memory = [this] { return double(app().display().textureMemory()); };
  const double menu = memory();
  EXPECT_GT(menu, kRunArtBytes);
  for (const char* other :
       {"art/ui/ui_main/upgrades.png", "art/ui/ui_main/stats.png", "art/ui/ui_main/objectives.png"}) {
    tapImage(other);
    runFor(500);
    EXPECT_LT(memory(), menu - kRunArtBytes + 10e6) << other;
    tapImage("art/ui/ui_objectives/back.png");
    runFor(500);
    EXPECT_GT(memory(), kRunArtBytes) << "back from " << other;
  }
  tapImage("art/ui/ui_main/help.png");
  runFor(500);
  EXPECT_LT(memory(), menu - kRunArtBytes + 10e6) << "the tutorial from HELP";
}

TEST_F(RunArtCheck, AFirstLaunchHoldsNoRunArtForTheTutorialsSake) {
  launch();
  runFor(500);
  EXPECT_LT(double(app().display().textureMemory()), kRunArtBytes);
  playToRun();
  runFor(3600);
  EXPECT_TRUE(game().player) << "the run starts all the same";
}

INSTANTIATE_TEST_SUITE_P(Screens, RunArt, ::testing::ValuesIn(kScreens), screenName);

}  // namespace
}  // namespace rw::test

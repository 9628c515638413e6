/*
 * Plays the bus-pass and tow-truck rescues through the whole game. Each test sets curState to the
 * rescue's start state, ticks until RunState::normal returns and notes on the way what shows and
 * when, then checks the player, the HUD and the saved record. The waiting loops also stop at a
 * clock limit, so a rescue that never ends fails its checks instead of hanging.
 */
#include <gtest/gtest.h>

#include "game_support.hpp"

namespace rw::test {
namespace {

using GameRescue = GameTest;

// Whether the object covers the whole visible screen.
bool coversScreen(eng::App& app, const eng::DisplayObject& object) {
  // The visible area starts at the screen origin, which can be below 0 when the screen reaches
  // past the content, so a cover measured by content size alone would leave a strip bare.
  const eng::Screen& s = app.display().screen();
  const eng::Bounds b = object.contentBounds();
  return b.xMin <= s.screenOriginX() && b.yMin <= s.screenOriginY() && b.xMax >= s.screenOriginX() + s.visibleWidth() &&
         b.yMax >= s.screenOriginY() + s.visibleHeight();
}

TEST_F(GameRescue, ABusPassGrantsItsBonusOnAFreshRoadAndDrivesOnAtThePreBrakeSpeed) {
  struct Case {
    std::int64_t count;
    double bonus;
    const char* text;
  };
  launch(kDesktop, {640, 1386});  // a tall phone: the screen reaches past the content
  for (const Case& c : {Case{5, 300, "+ 300 feet"}, Case{3, 150, "+ 150 feet"}}) {
    // The whole count is spent at one go: 5 passes give 300 feet, 3 give 150, and both leave 0, in
    // memory and in the save.
    record().busPassCount = c.count;
    startDriving();
    const int roadsLaid = count("fd_roadway", "roadway replaceRoadTiles");
    Game& g = game();
    g.gameData->busPassUsed = 1;
    g.player->preBrakeSpeed = -600;
    g.player->move_vel_y = 0;  // sped up to -726, then stopped by the bus-pass brake
    g.player->totalFeetTraveled = 1000;
    g.player->setX(250);
    g.gameHUD->setVisible(false);
    g.curState = RunState::startBusPass;
    tick();
    EXPECT_EQ(g.player->bonus_distance, c.bonus);
    EXPECT_EQ(record().busPassCount, 0);
    EXPECT_EQ(savedRecord().busPassCount, 0);
    ASSERT_TRUE(g.bus);
    EXPECT_EQ(g.bus->parent(), g.gameView);
    // Half the 423-wide picture past the right edge at 640 puts its centre at 851.5, just out of
    // sight.
    EXPECT_DOUBLE_EQ(g.bus->x(), 640 + 423.0 / 2);
    EXPECT_EQ(g.curState, RunState::waiting);

    bool coveredAtBlack = false;
    std::string bonusShown;
    while (g.curState != RunState::normal && now() < 60000) {
      tick();
      if (g.screenCover && g.screenCover->alpha() == 1) coveredAtBlack = coversScreen(*app, *g.screenCover);
      if (g.bonusText && bonusShown.empty()) bonusShown = g.bonusText->text();
    }
    EXPECT_TRUE(coveredAtBlack);
    EXPECT_EQ(bonusShown, c.text);
    EXPECT_EQ(count("fd_roadway", "roadway replaceRoadTiles"), roadsLaid + 1);
    EXPECT_DOUBLE_EQ(g.player->x(), 320);
    EXPECT_DOUBLE_EQ(g.smoke->x(), 388);
    EXPECT_EQ(g.player->totalFeetTraveled, 1000 + c.bonus);
    EXPECT_EQ(g.player->move_vel_y, -600);
    EXPECT_TRUE(g.player->startMoving);
    EXPECT_TRUE(g.gameHUD->isVisible());
    EXPECT_FALSE(g.bus);
    EXPECT_FALSE(g.screenCover);
    EXPECT_FALSE(g.game_paused);
    EXPECT_EQ(g.gameData->busPassUsed, 1);
    // Hidden here so that being visible again within 200 ms can only come from the game itself.
    g.tires_1->setVisible(false);
    tickUntil(now() + 200);
    EXPECT_TRUE(g.tires_1->isVisible());
    EXPECT_EQ(g.player->proAnimate, "moving");
    g.cleanUp();
  }
}

TEST_F(GameRescue, ATowTruckRepairsTheVehicleAtBlackAndRestartsWithASecondCountdown) {
  // Two trucks, so that one is left after this rescue for the second offer at the end.
  record().towTruckCount = 2;
  record().equipedVehic = "sedan";
  startDriving();
  Game& g = game();
  g.player->preBrakeSpeed = -600;
  g.player->decelerating = true;
  g.gameOver(CrashReason::tree);
  tick(3000);
  ASSERT_EQ(panelLog, std::vector<std::string>{"towOffer"});
  // Set after the crash, so the resets seen later come from the rescue: puddled clears in its
  // first frame, ride_name only under the black cover.
  g.player->puddled = true;
  g.player->ride_name = "wreck";

  g.curState = RunState::startTowTruck;  // the offer was touched
  tick();
  EXPECT_EQ(record().towTruckCount, 1);
  EXPECT_EQ(savedRecord().towTruckCount, 1);
  EXPECT_FALSE(g.player->theReason);
  EXPECT_FALSE(g.player->puddled);
  EXPECT_TRUE(g.player->flood_clean_up);
  EXPECT_EQ(count("player", "player waveIndicator.update 16"), 1);
  ASSERT_TRUE(g.towTruck);

  std::vector<double> countdownShown(4, -1);
  double repairedAt = -1;
  double hudBackAt = -1;
  std::size_t musicPlays = 0;
  const std::vector<eng::Ref<eng::Image>> images{g.countDown4, g.countDown3, g.countDown2, g.countDown1};
  // Hidden first, so the first time each picture is seen visible belongs to the second countdown.
  for (const auto& image : images) image->setVisible(false);
  g.countDown1->setAlpha(0);  // as the first countdown's fade left it
  while (g.curState != RunState::normal && now() < 60000) {
    tick();
    // The vehicle changes back to sedan only while the cover is opaque, which keeps the swap out
    // of sight.
    if (g.player->ride_name == "sedan" && repairedAt < 0) {
      repairedAt = now();
      EXPECT_TRUE(g.screenCover && g.screenCover->alpha() == 1);
      EXPECT_EQ(count("animation", "player sprite shows Car_Static"), 2);
      EXPECT_EQ(count("fd_roadway", "roadway replaceRoadTiles"), 1);
    }
    if (g.gameHUD->isVisible() && hudBackAt < 0) {
      hudBackAt = now();
      EXPECT_FALSE(g.player->flood_clean_up);
      EXPECT_TRUE(g.game_paused);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      if (images[i]->isVisible() && countdownShown[i] < 0) {
        countdownShown[i] = now();
        EXPECT_EQ(images[i]->alpha(), 1) << i;
      }
    }
  }
  EXPECT_EQ(g.player->ride_name, "sedan");
  EXPECT_GT(repairedAt, 0);
  ASSERT_GT(hudBackAt, 0);
  for (std::size_t i = 0; i < 4; ++i) {
    // The pictures follow the HUD's return by 500, 1500, 2500 and 3500 ms, each within one frame.
    EXPECT_NEAR(countdownShown[i], hudBackAt + 500 + 1000.0 * static_cast<double>(i), eng::kFrameMs) << i;
  }
  // It ends unpaused in "normal", driving at the pre-brake speed with the music back.
  EXPECT_EQ(g.curState, RunState::normal);
  EXPECT_FALSE(g.game_paused);
  EXPECT_FALSE(g.pause_panel);
  EXPECT_FALSE(g.player->decelerating);
  EXPECT_EQ(g.player->move_vel_y, -600);
  EXPECT_TRUE(g.player->startMoving);
  EXPECT_FALSE(g.towTruck);
  for (const std::string& played : effectsPlayed()) musicPlays += played == "sound/music/Game-Play-Song-Loop.mp3";
  EXPECT_EQ(musicPlays, 2U);
  EXPECT_EQ(effectsPlayed().back(), "sound/sfx/engine_start2.mp3");
  // The vehicle is shown again 20 ms later where it stood, before that frame moves it on.
  const double y = g.player->y();
  EXPECT_FALSE(g.player->isVisible());
  tick(10);
  EXPECT_FALSE(g.player->isVisible());
  tick(10);
  EXPECT_TRUE(g.player->isVisible());
  // 20 ms have passed, but only one 10 ms step of movement is expected: 600 * 0.01 = 6 units
  // towards smaller y.
  EXPECT_DOUBLE_EQ(g.player->y(), y - 600 * 0.01);

  // The next crash of the same run offers the truck again.
  g.gameOver(CrashReason::tree);
  tick(3000);
  EXPECT_EQ(std::count(panelLog.begin(), panelLog.end(), "towOffer"), 2);
}

}  // namespace
}  // namespace rw::test

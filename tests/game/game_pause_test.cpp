#include <gtest/gtest.h>

#include "game_support.hpp"

namespace rw::test {
namespace {

class GamePause : public GameTest {
 protected:
  // A tap on the pause button through the real touch dispatch.
  void tapPauseButton() {
    const eng::Bounds b = game().pause_btn->contentBounds();
    const eng::Vec2 at{b.centerX(), (b.yMin + b.yMax) / 2};
    input->touch().feed(eng::TouchPhase::began, 3, at);
    input->touch().feed(eng::TouchPhase::ended, 3, at);
  }
};

TEST_F(GamePause, ThePauseButtonPausesAfter10MsAndAPressWhilePausedResumes) {
  startDriving();
  Game& g = game();
  tapPauseButton();
  EXPECT_TRUE(g.pause_coin);
  EXPECT_FALSE(g.game_paused);
  tick(10);
  EXPECT_TRUE(g.game_paused);
  EXPECT_EQ(panelLog, std::vector<std::string>{"pause"});
  EXPECT_DOUBLE_EQ(g.pause_panel->x(), 320);
  // Nothing is updated, and the HUD stays behind the panel.
  const double y = g.player->y();
  ticks(3);
  EXPECT_DOUBLE_EQ(g.player->y(), y);
  EXPECT_LT(app->stage()->indexOf(*g.gameHUD), app->stage()->indexOf(*g.pause_panel));

  tapPauseButton();
  EXPECT_TRUE(g.pause_coin2);
  tick(10);
  EXPECT_FALSE(g.game_paused);
  EXPECT_EQ(panelLog.back(), "pause cleanUp");
  EXPECT_FALSE(g.pause_panel);
}

TEST_F(GamePause, AnimationsRestartHoweverThePauseEnds) {
  startDriving();
  Game& g = game();
  tapPauseButton();
  tick(10);
  ASSERT_TRUE(g.game_paused);
  g.pause_coin2 = false;  // as if an animation had consumed the press
  g.pause();              // the back key, or the panel's RESUME
  EXPECT_FALSE(g.game_paused);
  EXPECT_TRUE(g.pause_coin2);
}

TEST_F(GamePause, ThePlayersPauseWaitsOutTheCrashOfferScorePanelAndTowCountdown) {
  record().towTruckCount = 1;
  startDriving();
  Game& g = game();
  g.gameOver(CrashReason::tree);
  g.pause();
  tapPauseButton();
  tick(100);
  EXPECT_FALSE(g.game_paused);
  EXPECT_FALSE(g.pause_coin);

  tick(2900);
  ASSERT_TRUE(g.tow_panel);
  ASSERT_TRUE(g.game_paused);
  g.pause();  // a back press during the offer
  tick();
  EXPECT_TRUE(g.game_paused);
  EXPECT_FALSE(g.pause_panel);

  // The offer is taken; presses all through the rescue and its countdown change nothing.
  g.curState = RunState::startTowTruck;
  while (g.curState != RunState::normal && now() < 30000) {
    g.pause();
    tick();
  }
  EXPECT_EQ(g.curState, RunState::normal);
  EXPECT_FALSE(g.game_paused);
  EXPECT_EQ(std::count(panelLog.begin(), panelLog.end(), "pause"), 0);

  // Driving again, the player may pause.
  g.pause();
  EXPECT_TRUE(g.game_paused);
  EXPECT_EQ(panelLog.back(), "pause");
}

TEST_F(GamePause, NoPausePanelStacksOverTheScorePanel) {
  startDriving();
  Game& g = game();
  g.gameOver(CrashReason::tree);
  tick(3000);
  tick();
  ASSERT_TRUE(g.def_panel);
  g.pause();
  g.pause();
  EXPECT_TRUE(g.game_paused);
  EXPECT_EQ(panelLog.size(), 1U);
}

}  // namespace
}  // namespace rw::test

/*
 * Follows a run from the crash to the panel that ends it. Each test starts driving, calls
 * gameOver() with a reason and steps the time past the marks of the crash sequence: the immediate
 * effects, the static frame and smoke at 350 ms, and the pause with a score panel or tow truck
 * offer at 3000 ms. Results are read from the game's state, the recorded audio calls, the console
 * and the panel log.
 */
#include <gtest/gtest.h>

#include "game_support.hpp"

namespace rw::test {
namespace {

using GameCrash = GameTest;

// The cases share one app: cleanUp() at the end of the loop ends the run so that startDriving()
// can begin the next. The wave is the one reason here with neither an effect nor a console line.
TEST_F(GameCrash, EachReasonHasItsSoundEventAndAnimation) {
  struct Case {
    CrashReason reason;
    const char* effect;  // null: none
    const char* console;
    bool crashAnimation;
  };
  const Case cases[] = {
      {CrashReason::tree, "sound/sfx/collide1.mp3", "SIM ANALYTICS: \tCrashed: Tree\n", true},
      {CrashReason::streetlamp, "sound/sfx/collide1.mp3", "SIM ANALYTICS: \tCrashed: Street Lamp\n", true},
      {CrashReason::barrier, "sound/sfx/hit2.mp3", "SIM ANALYTICS: \tCrashed: Failed to Turn\n", true},
      {CrashReason::deadend, "sound/sfx/collide2.mp3", "SIM ANALYTICS: \tCrashed: Wrong Turn\n", true},
      {CrashReason::puddle, "sound/sfx/squeal.mp3", "SIM ANALYTICS: \tCrashed: Puddle\n", false},
      {CrashReason::wave, nullptr, "", false},
  };
  for (const Case& c : cases) {
    const int reason = static_cast<int>(c.reason);
    startDriving();
    Game& g = game();
    // Set beforehand so that the check below can tell a cleared request from one that was never
    // made: a crash animation empties it, while a puddle or wave leaves it alone.
    g.player->proAnimate = "moving";
    // Drops the calls made while the run was starting, so the single stop and the effect counted
    // below come from gameOver().
    audio->clearCalls();
    testing::internal::CaptureStdout();
    g.gameOver(c.reason);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console) << reason;

    EXPECT_FALSE(g.gameHUD->isVisible());
    EXPECT_EQ(g.player->move_vel_y, 0);
    EXPECT_EQ(g.player->move_vel_x, 0);
    EXPECT_TRUE(g.player->failMsgUpdate);
    EXPECT_TRUE(g.player->gameover);
    EXPECT_EQ(g.player->theReason, c.reason);
    EXPECT_EQ(audio->callsOf<eng::audio_call::Stopped>().size(), 1U) << reason;
    EXPECT_EQ(effectsPlayed(), c.effect ? std::vector<std::string>{c.effect} : std::vector<std::string>{}) << reason;
    EXPECT_EQ(g.player->animation == "Car_Crash", c.crashAnimation) << reason;
    EXPECT_EQ(g.tires_1->isVisible(), !c.crashAnimation) << reason;
    EXPECT_EQ(!g.player->proAnimate, c.crashAnimation) << reason;
    g.cleanUp();
  }
}

TEST_F(GameCrash, TheStaticFrameAndSmokeComeInTheFirstFrameAtOrAfter350Ms) {
  startDriving();
  Game& g = game();
  g.gameOver(CrashReason::tree);
  tick(340);
  EXPECT_FALSE(g.smoke->isVisible());
  EXPECT_FALSE(g.tires_1->isVisible());
  // The frames fall at 340 and 400 ms, so the step due at 350 ms happens in the second.
  tick(60);
  EXPECT_TRUE(g.smoke->isVisible());
  EXPECT_TRUE(g.tires_1->isVisible());
  EXPECT_EQ(g.player->animation, "Car_Static");
  EXPECT_EQ(g.player->proAnimate, "static");
  EXPECT_DOUBLE_EQ(g.smoke->x(), g.player->x() + 68);
  EXPECT_DOUBLE_EQ(g.smoke->y(), g.player->y() - 125);
  EXPECT_EQ(g.gamePlayerViewGroup->children().back(), g.smoke);

  // Once per crash: later frames leave the requests alone.
  g.player->animation.reset();
  g.player->proAnimate = "moving";
  tick(16);
  EXPECT_FALSE(g.player->animation);
  EXPECT_EQ(g.player->proAnimate, "moving");
}

TEST_F(GameCrash, APuddleKeepsItsSpinAndTheWaveOnlyBringsTheTyresBack) {
  startDriving();
  Game& g = game();
  // The spin is marked by this flag, which the test sets itself because no puddle is driven
  // through here.
  g.player->puddled = true;
  g.gameOver(CrashReason::puddle);
  tick(400);
  EXPECT_FALSE(g.tires_1->isVisible());
  EXPECT_FALSE(g.smoke->isVisible());
  g.cleanUp();

  startDriving();
  game().gameOver(CrashReason::wave);
  tick(400);
  EXPECT_TRUE(game().tires_1->isVisible());
  EXPECT_FALSE(game().smoke->isVisible());
  EXPECT_NE(game().player->animation, "Car_Static");
}

TEST_F(GameCrash, At3000MsTheRunPausesWithoutAPanelAndShowsTheScorePanel) {
  startDriving();
  Game& g = game();
  const std::size_t loads = audio->callsOf<eng::audio_call::Loaded>().size();
  g.gameOver(CrashReason::streetlamp);
  tick(2990);
  EXPECT_FALSE(g.game_paused);
  EXPECT_TRUE(g.player->gameover);
  // The frame lands on 3000 ms exactly, so the limit is inclusive.
  tick(10);
  EXPECT_TRUE(g.game_paused);
  EXPECT_FALSE(g.pause_panel);
  // The crash flag is already cleared here, but the reason has to last one frame longer, because
  // the score panel is created with it in the next frame.
  EXPECT_FALSE(g.player->gameover);
  EXPECT_EQ(g.curState, RunState::showScorePanel);
  // The gameplay sounds were loaded again, stopping what still sounded.
  EXPECT_GT(audio->callsOf<eng::audio_call::Loaded>().size(), loads);
  EXPECT_TRUE(panelLog.empty());

  tick();
  EXPECT_EQ(panelLog, std::vector<std::string>{"score " + std::to_string(static_cast<int>(CrashReason::streetlamp))});
  EXPECT_FALSE(g.player->theReason);
  EXPECT_EQ(g.curState, RunState::waiting);
  EXPECT_DOUBLE_EQ(g.def_panel->x(), 320);
  EXPECT_DOUBLE_EQ(g.def_panel->y(), 480);

  // Ending the run from the score panel releases it.
  g.cleanUp();
  EXPECT_EQ(panelLog.back(), "score cleanUp");
}

TEST_F(GameCrash, WithATowTruckTheOfferIsShownAndTheRunWaits) {
  record().towTruckCount = 2;
  startDriving();
  Game& g = game();
  g.gameOver(CrashReason::barrier);
  tick(3000);
  // Unlike the score panel, the offer appears in the 3000 ms frame itself, with no further frame
  // needed.
  EXPECT_EQ(panelLog, std::vector<std::string>{"towOffer"});
  EXPECT_EQ(g.curState, RunState::waiting);
  EXPECT_EQ(app->stage()->children().back(), g.tow_panel);
  EXPECT_DOUBLE_EQ(g.tow_panel->x(), 320);
  EXPECT_TRUE(g.game_paused);
}

TEST_F(GameCrash, ASecondCrashRestartsTheTimelineWithItsReason) {
  startDriving();
  Game& g = game();
  g.gameOver(CrashReason::tree);
  tick(2000);
  // The second crash comes at 2000 ms, so the pause moves from 3000 to 5000 ms: at 3500 the run is
  // still going, and at 5000 it stops. The panel then gets the wave, not the tree.
  g.gameOver(CrashReason::wave);
  tick(1500);
  EXPECT_FALSE(g.game_paused);
  tick(1500);
  EXPECT_TRUE(g.game_paused);
  tick();
  EXPECT_EQ(panelLog, std::vector<std::string>{"score " + std::to_string(static_cast<int>(CrashReason::wave))});
}

}  // namespace
}  // namespace rw::test

/*
 * Drives one run controller through its life: the tutorial, the countdown, driving, clean-up, a
 * reset and the way back to the title. The tests start with startRun, or with startDriving when
 * the countdown is not of interest, and then move the virtual clock in frames. What happened is
 * read back from the notes of the fakes (panelLog, calls and effectsPlayed) and from the engine
 * objects themselves. Times are in milliseconds of the virtual clock.
 */
#include <gtest/gtest.h>

#include "game_support.hpp"

namespace rw::test {
namespace {

using GameRun = GameTest;

TEST_F(GameRun, TutorialGatesTheRunUntilItIsCompletedAndSaved) {
  // The fixture marks the tutorial as done, so this has to be undone before startRun builds the
  // run.
  record().tutorialComplete = 0;
  startRun();
  EXPECT_EQ(panelLog, std::vector<std::string>{"tutorial"});
  EXPECT_FALSE(game().runObjectsExist());
  // The music and the engine start play while the tutorial shows.
  EXPECT_EQ(effectsPlayed(),
            (std::vector<std::string>{"sound/music/Game-Play-Song-Loop.mp3", "sound/sfx/engine_start2.mp3"}));
  // Well past the countdown's end at about 3500 ms, so an empty object list shows that no run
  // began behind the tutorial.
  tickUntil(5000);
  EXPECT_TRUE(game().objects.empty());

  game().tutorialComplete();
  EXPECT_EQ(panelLog.back(), "tutorial cleanUp");
  EXPECT_FALSE(game().tutorial_panel);
  // Read back from the documents folder, so this proves the write to disk and not just the change
  // in memory.
  EXPECT_EQ(savedRecord().tutorialComplete, 1);
  EXPECT_TRUE(game().runObjectsExist());
  EXPECT_EQ(game().theCount, 3);
}

TEST_F(GameRun, ARecordWithTheTutorialDoneStartsAtOnceWithTheSportscarEngine) {
  record().equipedVehic = "sportscar";
  startRun();
  EXPECT_TRUE(panelLog.empty());
  EXPECT_TRUE(game().runObjectsExist());
  EXPECT_EQ(effectsPlayed().back(), "sound/sfx/engine_start1.mp3");
  EXPECT_EQ(game().player->ride_name, "sportscar");
}

TEST_F(GameRun, EveryObjectIsInitialisedExactlyOnceInTheLevelsOrderThenThePools) {
  startRun();
  Game& g = game();
  // Four objects of the level (player, tires_1, smoke, roadway) and five that the fake roadway
  // adds: four pooled ones and the sensor.
  ASSERT_EQ(g.objects.size(), 9U);
  for (const auto& obj : g.objects) {
    for (const BhvrEntry& entry : obj->bhvrs) {
      EXPECT_EQ(count(entry.type, *obj->name + " " + entry.key + ".init"), 1) << *obj->name << " " << entry.key;
    }
    EXPECT_EQ(obj->game, &g);
    // The link back to the player is weak, hence lock(). The player is in the list too and so has
    // to point to itself.
    EXPECT_EQ(obj->player.lock(), g.player);
  }
  // The sensor was initialised as it was built, inside the roadway's init; the
  // rest of the pool after it, in the order the relayer left.
  EXPECT_EQ(calls("fd_roadway"),
            (std::vector<std::string>{"roadway tile_roadway.init", "sensor pooled.init", "Object_1 pooled.init",
                                      "Object_3 pooled.init", "Object_2 pooled.init", "Object_0 pooled.init"}));
  EXPECT_EQ(calls("basic").front(), "player simple_move.init");
  EXPECT_EQ(g.namedObjects.size(), 9U);
  // The four unnamed pool records took the numbers 0 to 3, which leaves 4 as the next one. The
  // sensor brought its own name and used none.
  EXPECT_EQ(g.obj_idx, 4);
}

TEST_F(GameRun, RelayerSortsStablyByLayerAndStacksTheGroups) {
  startRun();
  std::vector<std::string> order;
  for (const auto& obj : game().objects) order.push_back(*obj->name + ":" + std::to_string(*obj->layer));
  // The pool was built with layers 8, 3, 5, 3 as Object_0 to Object_3. Object_1 and Object_3 share
  // layer 3 and must keep the order they were built in.
  EXPECT_EQ(order, (std::vector<std::string>{"smoke:0", "roadway:0", "Object_1:3", "Object_3:3", "Object_2:5",
                                             "sensor:6", "Object_0:8", "tires_1:9", "player:10"}));
  const auto& players = game().gamePlayerViewGroup->children();
  ASSERT_EQ(players.size(), 3U);
  EXPECT_EQ(players[0], game().smoke);
  EXPECT_EQ(players[2], game().player);
}

TEST_F(GameRun, TheCountdownShowsItsImagesOnTimeAndTheVehicleStartsWhereItStood) {
  startRun();
  Game& g = game();
  // No frame has run yet: the last note comes from an update with a dt of 0, the one case in which
  // the fake sprite writes down the picture it shows.
  EXPECT_EQ(calls("animation"), (std::vector<std::string>{"player sprite.init", "tires_1 sprite.init",
                                                          "smoke sprite.init", "player sprite shows Car_Static"}));
  const std::vector<eng::Ref<eng::Image>> images{g.countDown4, g.countDown3, g.countDown2, g.countDown1};
  // -1 means not seen yet; the first sighting is kept even when the image is hidden again later.
  std::vector<double> shownAt(4, -1);
  double yAtStart = 0;
  bool startedMoving = false;
  while (now() < 3510) {
    tick();
    for (std::size_t i = 0; i < 4; ++i) {
      if (images[i]->isVisible() && shownAt[i] < 0) shownAt[i] = now();
    }
    if (g.player->startMoving && !startedMoving) {
      startedMoving = true;
      // Read while the car is still hidden. The check after the loop expects it one frame of
      // travel further on, so the position must be put back before that frame moves it.
      yAtStart = g.player->y();
      EXPECT_FALSE(g.player->isVisible());
    }
  }
  const double frame = eng::kFrameMs;
  for (std::size_t i = 0; i < 4; ++i) {
    // Due at 500, 1500, 2500 and 3500 ms. An image may appear up to one frame late but not early;
    // the 1e-6 absorbs the rounding of added frame times.
    const double due = 500 + 1000.0 * static_cast<double>(i);
    EXPECT_GE(shownAt[i] + 1e-6, due) << i;
    EXPECT_LT(shownAt[i], due + frame) << i;
  }
  EXPECT_TRUE(startedMoving);
  EXPECT_TRUE(g.player->isVisible());
  EXPECT_TRUE(g.tires_1->isVisible());
  EXPECT_EQ(g.player->proAnimate, "moving");
  EXPECT_TRUE(g.pause_btn->isVisible());
  EXPECT_TRUE(g.message_widget->isVisible());
  EXPECT_FALSE(g.countDown2->isVisible());
  // Restored before the frame's updates moved it on from there.
  EXPECT_NEAR(g.player->y(), yAtStart + g.player->move_vel_y.value_or(0) * frame / 1000, 1e-9);

  tickUntil(4500);
  EXPECT_DOUBLE_EQ(g.countDown1->alpha(), 0);
}

TEST_F(GameRun, CleanUpReleasesEverythingOnceHoweverOftenItRuns) {
  startDriving();
  Game& g = game();
  // These copies keep the objects alive after the game has emptied its own list, so that their
  // released state can still be asked for.
  const std::vector<eng::Ref<GameObject>> objects = g.objects;
  const eng::Ref<eng::Group> hud = g.gameHUD;
  const eng::Ref<eng::Group> world = g.gameContentLayerViewGroup;
  // The open pause panel gives cleanUp one more thing to take down. Its note is counted below and
  // must appear once despite three calls.
  g.pause();
  ASSERT_TRUE(g.pause_panel);
  const std::size_t sprites = calls("animation").size();

  for (int i = 0; i < 3; ++i) g.cleanUp();
  EXPECT_FALSE(g.runObjectsExist());
  EXPECT_TRUE(g.objects.empty());
  for (const auto& obj : objects) EXPECT_TRUE(obj->isReleased());
  EXPECT_TRUE(hud->isReleased());
  EXPECT_TRUE(world->isReleased());
  // The view was handed to the game from outside, so clean-up empties it but must not release it.
  EXPECT_FALSE(view->isReleased());
  EXPECT_EQ(view->numChildren(), 0U);
  EXPECT_EQ(std::count(panelLog.begin(), panelLog.end(), "pause cleanUp"), 1);
  EXPECT_TRUE(g.player->isReleased());
  // The frame listener is gone: nothing runs on.
  ticks(5);
  EXPECT_EQ(calls("animation").size(), sprites);
}

TEST_F(GameRun, CleanUpCancelsWhatTheRunLeftPending) {
  startRun();
  // In the middle of the countdown: the first image came at 500 ms and the second is due at 1500
  // ms, so work is still pending.
  tickUntil(1000);
  game().cleanUp();
  tickUntil(5000);
  // The countdown never reached its end: nothing listens, nothing was shown again.
  EXPECT_EQ(app->frameListeners().count(), 0U);
  EXPECT_EQ(app->timers().pendingCount(), 0U);
  EXPECT_EQ(app->tweens().runningCount(), 0U);
}

TEST_F(GameRun, ResetBuildsAFreshRunInTheSameView) {
  startDriving();
  Game& g = game();
  // Set to show that this flag outlasts a reset. The values changed below are moved off their
  // starting state so that the checks can tell whether reset put them back.
  g.crooner = true;
  g.gameData->busPassUsed = 1;
  g.gameView->setY(-900);
  g.gameContentLayerViewGroup->setRotation(90);
  g.world_rot = 90;
  g.gameDifficulty = 4;
  g.curState = RunState::waiting;
  g.pause();
  // Holding the old group also keeps its address in use, so the later comparison cannot mistake a
  // new group for it.
  const eng::Ref<eng::Group> oldHud = g.gameHUD;

  g.reset();
  EXPECT_EQ(g.gameView, view);
  EXPECT_DOUBLE_EQ(view->x(), 0);
  EXPECT_DOUBLE_EQ(view->y(), 0);
  EXPECT_DOUBLE_EQ(g.gameContentLayerViewGroup->rotation(), 0);
  EXPECT_DOUBLE_EQ(g.gameContentLayerViewGroup->x(), 0);
  EXPECT_DOUBLE_EQ(g.gameContentLayerViewGroup->y(), 0);
  EXPECT_EQ(g.gameDifficulty, 1);
  EXPECT_EQ(g.world_rot, 0);
  EXPECT_EQ(g.curState, RunState::normal);
  EXPECT_FALSE(g.game_paused);
  EXPECT_FALSE(g.pause_panel);
  EXPECT_FALSE(g.gameData->busPassUsed);
  EXPECT_TRUE(g.crooner);
  EXPECT_NE(g.gameHUD, oldHud);
  EXPECT_FALSE(g.gameHUD->isReleased());
  EXPECT_EQ(g.theCount, 3);
  EXPECT_FALSE(g.countDown4->isVisible());
}

TEST_F(GameRun, GoBackCleansUpAndLeavesForTheTitleAfterAPause) {
  std::vector<std::string> scenes;
  app->scenes().add("src.scenes.title_scene", [&scenes] {
    struct Title : eng::Scene {
      explicit Title(std::vector<std::string>& log) : log_(log) {}
      void create(const eng::Ref<eng::Group>&) override { log_.push_back("title create"); }
      std::vector<std::string>& log_;
    };
    return std::make_unique<Title>(scenes);
  });
  startDriving();
  game().goBack();
  EXPECT_FALSE(game().runObjectsExist());
  // The run is gone at once, but the title waits: it is not created in the first 180 ms and is
  // there about 20 ms later.
  tickUntil(now() + 180);
  EXPECT_TRUE(scenes.empty());
  tickUntil(now() + 20);
  EXPECT_EQ(scenes, std::vector<std::string>{"title create"});
}

}  // namespace
}  // namespace rw::test

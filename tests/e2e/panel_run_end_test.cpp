// The end of a run through the real game: title, PLAY, a run, a crash, and the
// panels that follow.

#include <gtest/gtest.h>

#include "src/ui/upgrades_screen.hpp"
#include "ui/panel_app_support.hpp"

namespace rw::test {
namespace {

using PanelRunEnd = PanelApp;

// The run scores (1000 feet + 200 coins) times 3 = 3600, and so equals all three bests in the
// record: 3600, 1000 and 200. Money has no best to tie with and grows by the coins, 35 + 200 =
// 235.
TEST_F(PanelRunEnd, ARunScoresWithTheRecordsMultiplierAndATieLeavesTheBests) {
  PlayerData record = playedRecord();
  record.multiplier = 3;
  record.objectives = {{"trashcollector", true}, {"trashman", true}};
  record.highScore = 3600;
  record.longestRun = 1000;
  record.mostCoins = 200;
  record.money = 35;
  launchWith(record);
  driveRun();
  crashToScore(CrashReason::tree, 1000, 200);

  for (const char* shown : {"3600", "1000", "200", "3", "$235"}) EXPECT_TRUE(showsText(shown)) << shown;
  const PlayerData saved = savedRecord();
  EXPECT_EQ(saved.highScore, 3600);
  EXPECT_EQ(saved.longestRun, 1000);
  EXPECT_EQ(saved.mostCoins, 200);
  EXPECT_EQ(saved.money, 235);
  EXPECT_EQ(saved.totalGames, 1);
  EXPECT_EQ(saved.multiplier, 3);
  EXPECT_EQ(saved, *context().appState.player_data);
  EXPECT_EQ(game().gameData->score, 3600);
  EXPECT_TRUE(game().game_paused);
  EXPECT_EQ(game().curState, RunState::waiting);
}

// The score is worked out with the multiplier from before the objectives raise it: (1000 + 200)
// times 1 gives 1200, where the new 3 would give 3600. The panel and the saved record already
// carry the 3.
TEST_F(PanelRunEnd, TwoObjectivesScoreWithTheOldMultiplierAndShowAndSaveTheNewOne) {
  PlayerData record = playedRecord();
  record.totalCoins = 900;
  record.totalDist = 500;
  launchWith(record);
  driveRun();
  crashToScore(CrashReason::streetlamp, 1000, 200);

  EXPECT_TRUE(showsText("1200"));
  EXPECT_TRUE(showsText("3"));
  const PlayerData saved = savedRecord();
  EXPECT_EQ(saved.multiplier, 3);
  EXPECT_TRUE(holds(saved.objectives, "piggybank"));
  EXPECT_TRUE(holds(saved.objectives, "runner"));
  EXPECT_EQ(saved.highScore, 1200);
}

class PanelPrecisionDriver : public PanelApp, public ::testing::WithParamInterface<const char*> {};

TEST_P(PanelPrecisionDriver, ThreeThousandFeetEarnItOnlyInTheSportsCar) {
  PlayerData record = playedRecord();
  // The sports car is owned in both cases, so only the equipped vehicle can make the difference.
  record.vehicles = {{"minivan", true}, {"sedan", true}, {"sportscar", true}};
  record.equipedVehic = GetParam();
  launchWith(record);
  driveRun();
  crashToScore(CrashReason::barrier, 3000, 0);
  EXPECT_EQ(holds(savedRecord().objectives, "precisiondriver"), std::string(GetParam()) == "sportscar");
  EXPECT_EQ(game().gameData->precDriver, std::string(GetParam()) == "sportscar");
}

INSTANTIATE_TEST_SUITE_P(Vehicles, PanelPrecisionDriver, ::testing::Values("sportscar", "sedan"));

TEST_F(PanelRunEnd, NoReasonShowsTheDeadEndPicture) {
  launchWith(playedRecord());
  driveRun();
  crash(CrashReason::tree);
  // Cleared after the crash has begun but before the score panel exists, so the panel is built
  // with no reason to go by. A tree crash has a picture of its own, so seeing the dead end instead
  // shows the fallback at work.
  game().player->theReason.reset();
  while (!game().def_panel) app().tick();
  EXPECT_EQ(scorePanel()->imgSrc(), "art/ui/Fail_deadend.png");
  EXPECT_TRUE(shownImage(scorePanel(), "art/ui/Fail_deadend.png"));
  EXPECT_FALSE(shownImage(scorePanel(), "art/ui/Fail_tree.png"));
}

TEST_F(PanelRunEnd, DriveAgainStartsANewCountdownInTheGameScene) {
  launchWith(playedRecord());
  driveRun();
  const PlayerData* record = &*context().appState.player_data;
  crashToScore(CrashReason::tree, 10);
  tap(scorePanel()->driveAgainBtn());
  EXPECT_TRUE(scorePanel() == nullptr);
  EXPECT_EQ(app().scenes().current(), kGameScene);
  EXPECT_FALSE(game().game_paused);
  // The count is back at 3 as soon as the tap is handled; its first image comes 500 ms into the
  // run, which the 600 ms below covers.
  EXPECT_EQ(game().theCount, 3);
  runFor(600);
  EXPECT_TRUE(game().countDown4->isVisible());
  // The record in memory goes on; the file is not read again.
  EXPECT_EQ(&*context().appState.player_data, record);
  EXPECT_EQ(context().appState.player_data->totalGames, 1);
}

TEST_F(PanelRunEnd, MenuLeavesTheRunForTheTitle) {
  launchWith(playedRecord());
  driveRun();
  crashToScore(CrashReason::puddle, 10);
  tap(scorePanel()->menuBtn());
  // The run is torn down by the tap itself, without waiting for the title to replace the game
  // scene, so these checks come ahead of runFor.
  EXPECT_FALSE(game().runObjectsExist());
  EXPECT_FALSE(game().def_panel);
  runFor(450);
  EXPECT_EQ(app().scenes().current(), kTitleScene);
  EXPECT_TRUE(showsImage(kPlayImage));
  EXPECT_FALSE(shownUnder<UpgradesScreen>(app().stage(), [](const UpgradesScreen&) { return true; }));
}

TEST_F(PanelRunEnd, UpgradesOpensTheShopOverTheTitle) {
  launchWith(playedRecord());
  driveRun();
  crashToScore(CrashReason::wave, 10);
  tap(scorePanel()->upgradesBtn());
  EXPECT_FALSE(game().runObjectsExist());
  runFor(250);
  EXPECT_EQ(app().scenes().current(), kTitleScene);
  EXPECT_TRUE(shownUnder<UpgradesScreen>(app().stage(), [](const UpgradesScreen&) { return true; }));
  // The request to open the shop is used up once the shop is up, so it does not linger in
  // appState.
  EXPECT_FALSE(context().appState.showUpgrades);
}

TEST_F(PanelRunEnd, WithATowTruckTheOfferTimesOutIntoTheScorePanel) {
  openTowOffer();
  EXPECT_FALSE(game().def_panel);
  const double opened = towPanel()->startTime();
  // Frames of 7 ms: the last before 3000 ms falls at 2996, the next at 3003.
  while (app().clock().now() - opened < 2990) app().tick(7);
  // At 2989 the loop still runs once more, since that is under 2990, and stops at 2996, or 428
  // frames of 7.
  EXPECT_DOUBLE_EQ(app().clock().now() - opened, 2996);
  EXPECT_FALSE(towPanel()->isReleased());
  app().tick(7);
  EXPECT_TRUE(game().tow_panel->isReleased());
  // This frame releases the offer and moves the run to showScorePanel; the panel itself is looked
  // for only after one more tick.
  EXPECT_EQ(game().curState, RunState::showScorePanel);
  app().tick(7);
  ASSERT_TRUE(scorePanel());
  // An offer left to time out costs no truck, but the run now counts as finished.
  EXPECT_EQ(savedRecord().towTruckCount, 1);
  EXPECT_EQ(savedRecord().totalGames, 1);
}

TEST_F(PanelRunEnd, ATouchOnTheOfferSpendsTheTruckAndTheRunGoesOn) {
  // Two trucks, so that one is left to offer at the second crash.
  openTowOffer(2);
  tap(towPanel()->towPanelImg());
  EXPECT_TRUE(game().tow_panel->isReleased());
  EXPECT_EQ(game().gameData->towTruckUsed, 1);
  // Saved at the touch, 2 - 1 = 1, without waiting for the run to end.
  EXPECT_EQ(savedRecord().towTruckCount, 1);
  // The truck comes and goes, then a second countdown.
  runFor(12000);
  EXPECT_EQ(game().curState, RunState::normal);
  EXPECT_FALSE(game().game_paused);
  EXPECT_FALSE(game().def_panel);
  // A towed run is still the same run, so it has not been counted yet.
  EXPECT_EQ(savedRecord().totalGames, 0);

  // The next crash of the run offers the last truck.
  crash(CrashReason::tree, 200);
  untilCrashEnds();
  ASSERT_TRUE(towPanel());
  EXPECT_FALSE(towPanel()->isReleased());
}

TEST_F(PanelRunEnd, PauseThenResumeThenReplay) {
  launchWith(playedRecord());
  driveRun();
  tap(game().pause_btn);
  runFor(20);
  ASSERT_TRUE(pausePanel());
  EXPECT_TRUE(game().game_paused);
  EXPECT_TRUE(showsText("PAUSED"));

  tap(pausePanel()->resumeBtn());
  EXPECT_FALSE(game().game_paused);
  EXPECT_FALSE(game().pause_panel);
  EXPECT_FALSE(showsText("PAUSED"));
  EXPECT_TRUE(game().pause_coin2);

  tap(game().pause_btn);
  runFor(20);
  ASSERT_TRUE(pausePanel());
  // Taken before the tap, because replay puts a new object in game().player and the two are
  // compared below.
  const eng::Ref<GameObject> oldPlayer = game().player;
  tap(pausePanel()->replayBtn());
  EXPECT_FALSE(game().game_paused);
  EXPECT_FALSE(game().pause_panel);
  EXPECT_FALSE(showsText("PAUSED"));
  EXPECT_NE(game().player, oldPlayer);
  EXPECT_EQ(game().theCount, 3);
  EXPECT_EQ(app().scenes().current(), kGameScene);
}

TEST_F(PanelRunEnd, PauseMenuStopsTheMusicAndLeavesForTheTitle) {
  launchWith(playedRecord());
  driveRun();
  const std::string music = "sound/music/Game-Play-Song-Loop.mp3";
  // Without this the loop over sounding() below would pass even if the music had never played, as
  // it does on an empty list.
  ASSERT_EQ(audio().sounding().front(), music);
  tap(game().pause_btn);
  runFor(20);
  tap(pausePanel()->menuBtn());
  EXPECT_FALSE(game().runObjectsExist());
  EXPECT_FALSE(game().pause_panel);
  for (const std::string& path : audio().sounding()) EXPECT_NE(path, music);
  runFor(450);
  EXPECT_EQ(app().scenes().current(), kTitleScene);

  // A new run starts unpaused with no panel left over.
  playToRun();
  EXPECT_FALSE(game().game_paused);
  EXPECT_FALSE(game().pause_panel);
}

}  // namespace
}  // namespace rw::test

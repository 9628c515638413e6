// The end of a run through the real game: title, PLAY, a run, a crash, and the
// panels that follow.

#include <gtest/gtest.h>

#include "ui/panel_app_support.hpp"

namespace rw::test {
namespace {

using PanelRunEnd = PanelApp;

bool showsImage(const eng::Ref<eng::DisplayObject>& root, const std::string& path) {
  return eng::walkTopmostFirst(root, [&](const eng::Ref<eng::DisplayObject>& object) {
    const auto image = std::dynamic_pointer_cast<eng::Image>(object);
    return image && image->path() == path;
  });
}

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
  game().player->theReason.reset();
  while (!game().def_panel) app().tick();
  EXPECT_EQ(scorePanel()->imgSrc(), "art/ui/Fail_deadend.png");
  EXPECT_TRUE(showsImage(scorePanel(), "art/ui/Fail_deadend.png"));
  EXPECT_FALSE(showsImage(scorePanel(), "art/ui/Fail_tree.png"));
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
  EXPECT_EQ(game().theCount, 3);
  runFor(600);
  EXPECT_TRUE(game().countDown4->isVisible());
  // The record in memory goes on; the file is not read again.
  EXPECT_EQ(&*context().appState.player_data, record);
  EXPECT_EQ(context().appState.player_data->totalGames, 1);
}

}  // namespace
}  // namespace rw::test

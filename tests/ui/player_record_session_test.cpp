/*
 * Plays whole sessions and compares the player record in memory with the JSON file on disk. The
 * tests cover a save that fails and later succeeds, a file without the tutorial flag, and a file
 * with values out of range. A run is driven, crashed with a chosen distance and coins, and
 * followed to the score panel, after which the file is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/runner_support.hpp"  // occurrences
#include "engine/json.hpp"
#include "ui/panel_app_support.hpp"

namespace rw::test {
namespace {

constexpr std::int64_t kBound = std::int64_t{1} << 53;

class PlayerRecordSession : public PanelApp {
 protected:
  // The score panel's MENU, then the way back to a new title screen.
  void menuToTitle() {
    tap(scorePanel()->menuBtn());
    runFor(600);
    ASSERT_EQ(app().scenes().current(), kTitleScene);
  }
  PlayerData& record() { return *context().appState.player_data; }
  // A file that does not parse gives a JSON null instead of stopping the test here.
  nlohmann::json fileAsJson() { return eng::parseJson(docs.read(kPlayerDataFile)).value_or(nullptr); }
};

TEST_F(PlayerRecordSession, AFailedSaveKeepsTheRunsProgressForTheLaunchAndIsTriedAgain) {
  PlayerData start = playedRecord();
  start.money = 100;
  launchWith(start);
  const std::filesystem::path temporary = docs.path() / "player_data.txt.tmp";
  // A directory under the temporary file's name makes creating that file fail, while the record
  // already on disk stays readable.
  std::filesystem::create_directory(temporary);

  driveRun();
  // Each call hands over the output since the one before, so this drops what came earlier and the
  // count below covers the crash alone.
  console();
  crashToScore(CrashReason::tree, 100, 40);
  EXPECT_EQ(e2e::occurrences(console(), "Player record not saved: create " + temporary.string() + ": Is a directory\n"),
            1U);
  menuToTitle();
  EXPECT_EQ(record().money, 140) << "the title keeps the record in memory";
  EXPECT_EQ(record().totalGames, 1);
  EXPECT_EQ(fileAsJson()["money"], 100);

  std::filesystem::remove(temporary);
  driveRun();
  crashToScore(CrashReason::tree, 50, 10);
  EXPECT_EQ(e2e::occurrences(console(), "Player record not saved"), 0U);
  // The start of 100, the 40 whose save failed and the new 10 make 150, so the second save carries
  // both runs.
  EXPECT_EQ(fileAsJson()["money"], 150);
  EXPECT_EQ(fileAsJson()["totalGames"], 2);
  menuToTitle();
  EXPECT_EQ(record().money, 150);
}

TEST_F(PlayerRecordSession, ARecordWithoutTheTutorialFlagStartsTheRunAtOnceAndKeepsItMissing) {
  docs.write(kPlayerDataFile, R"({"money": 5})");
  launch();
  EXPECT_FALSE(record().tutorialComplete);
  tapImage(kPlayImage);
  runFor(250);
  ASSERT_EQ(app().scenes().current(), kGameScene);
  EXPECT_FALSE(game().tutorial_panel);
  EXPECT_TRUE(game().runObjectsExist());

  runFor(3600);
  crashToScore(CrashReason::tree, 10, 1);
  const nlohmann::json saved = fileAsJson();
  EXPECT_EQ(saved["money"], 6);
  EXPECT_FALSE(saved.contains("tutorialComplete"));
}

TEST_F(PlayerRecordSession, ValuesNoPlayCanGiveAreRepairedBeforeTheyAreDrivenShownOrSaved) {
  docs.write(kPlayerDataFile, R"({"tutorialComplete": 1, "totalGames": 9223372036854775807, "money": -5000,
                                  "multiplier": -3, "equipedVehic": "sportscar", "totalDist": 9223372036854775807})");
  launch();
  driveRun();
  // The record names a car that it does not list as owned, so the run falls back to the minivan.
  EXPECT_EQ(game().player->ride_name, "minivan");
  crashToScore(CrashReason::tree, 100, 40);

  EXPECT_TRUE(showsText("$40"));
  EXPECT_TRUE(showsText("140")) << "the score, with the multiplier 1";
  const nlohmann::json saved = fileAsJson();
  // The total is held at the bound, and the run just played does not push it past.
  EXPECT_EQ(saved["totalGames"], kBound);
  EXPECT_EQ(saved["totalDist"], kBound);
  // The negative money counts as 0 before the 40 coins are added.
  EXPECT_EQ(saved["money"], 40);
  // The lifetime totals complete objectives after the score, each adding one.
  EXPECT_EQ(saved["multiplier"], 1 + saved["objectives"].size());
  EXPECT_EQ(saved["equipedVehic"], "minivan");
}

}  // namespace
}  // namespace rw::test

// Runs steered into each obstacle that ends one, through the real binary:
// what the console says, the crash picture, the score panel and the record.

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/playthrough_support.hpp"

namespace {

using e2e::kPlay;
using e2e::occurrences;
using e2e::Playthrough;

// Whether each of the lines appears after the one before it.
bool appearInOrder(const std::string& text, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    at = text.find(line, at);
    if (at == std::string::npos) return false;
    at += line.size();
  }
  return true;
}

std::string fromSource(const std::string& relative) {
  return e2e::slurp(std::filesystem::path(RAINWAY_SOURCE_DIR) / relative);
}

struct Case {
  const char* reason;
  // The runner's flag that picks the road.
  std::string road;
  std::string steering;
  // The crash has happened by then, at most a frame before.
  int crashedByMs;
  // The console lines that lead to the crash, in order, the crash's own last.
  std::vector<std::string> console;
  std::size_t tooFastEntries;
  const char* panelPicture;
  // The crash smokes unless the car spun out on water.
  std::size_t smoke;
  // The run's length in feet lies in [minFeet, maxFeet): below 800 is before
  // the first speed-up.
  int minFeet;
  int maxFeet;
};

TEST_F(Playthrough, EachObstacleSteeredIntoEndsTheRunWithItsOwnCrash) {
  // The fourth tile a straight with a fallen tree (the first level's third
  // layout) or a fallen streetlamp (its second) across the left lane, straights
  // with nothing that ends a run after it; a short tilt left meets it.
  const std::string kLeftTilt = "at 8800 gyro -1\nat 9100 gyro 0\n";
  const Case cases[] = {
      {"tree", e2e::drawsFlag({1, 3, 1}), kLeftTilt, 9850,
       {"SIM ANALYTICS: \tGame Started\n", "SIM ANALYTICS: \tCrashed: Tree\n"}, 0, "art/ui/Fail_tree.png", 1, 100,
       800},
      {"streetlamp", e2e::drawsFlag({1, 2, 1}), kLeftTilt, 9350,
       {"SIM ANALYTICS: \tGame Started\n", "SIM ANALYTICS: \tCrashed: Street Lamp\n"}, 0,
       "art/ui/Fail_streetlamp.png", 1, 100, 800},
      // Puddles only crash a car faster than 800 units a second, which takes four
      // speed-ups, over 3200 feet. Seed 15: a road on which a player who takes
      // every corner and dodges every tree and streetlamp reaches level five
      // having splashed through puddles at the slower speeds, and then finds
      // one to drive into.
      {"puddle", "--seed 15", fromSource("tests/e2e/inputs/fast_puddle_drive.txt"), 110950,
       {"Speed is OK for puddle drivin'\n", "SIM ANALYTICS: \tDifficulty Reached: 5\n", "Too fast on puddle\n",
        "Puddle Exited\n", "SIM ANALYTICS: \tCrashed: Puddle\n"},
       1, "art/ui/Fail_puddle.png", 0, 3200, 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    write("player_data.txt", R"({"tutorialComplete": 1})");
    // Named for the case, so that none reads what an earlier one left.
    const std::string crash = std::string("crash_") + c.reason;
    const std::string panel = std::string("panel_") + c.reason + ".json";
    const std::string shotAt = "at " + std::to_string(c.crashedByMs + 400);
    const std::string out = drive("at 300 tapimg " + kPlay + "\n" + c.steering + shotAt + " shot " + crash +
                                      ".png\n" + shotAt + " dump " + crash + ".json\nat " +
                                      std::to_string(c.crashedByMs + 3500) + " dump " + panel + "\n",
                                  (c.crashedByMs + 3800) / 1000.0, c.road);

    // One crash, and the one steered for. A puddle entered too fast ends the
    // run only when the car leaves it.
    EXPECT_TRUE(appearInOrder(out, c.console)) << out;
    EXPECT_EQ(occurrences(out, c.console.back()), 1U);
    EXPECT_EQ(occurrences(out, "SIM ANALYTICS: \tCrashed"), 1U) << out;
    EXPECT_EQ(occurrences(out, "Too fast on puddle\n"), c.tooFastEntries);
    // Every behaviour, sheet and set the run and its crash asked for was found.
    EXPECT_EQ(occurrences(out, "Unknown "), 0U);

    // The crash picture over the stopped road, the HUD gone.
    const auto atCrash = shown(crash + ".json");
    EXPECT_EQ(countShown(atCrash, "image", "art/ui/fail_crash.png"), 1U);
    EXPECT_EQ(countShown(atCrash, "image", "art/ui/fail_wrongturn.png"), 0U);
    EXPECT_EQ(countShown(atCrash, "image", "art/ui/fail_wipeout.png"), 0U);
    EXPECT_EQ(countShown(atCrash, "image", "art/player/Smoke_Sprite_Sheet.png"), c.smoke);
    EXPECT_EQ(shownFeet(crash + ".json"), -1);
    // Its yellow burst runs unbroken across the middle of the screen.
    const e2e::Png shot(dir / (crash + ".png"));
    ASSERT_TRUE(shot.loaded());
    for (int x = 180; x <= 460; x += 20) {
      const e2e::Rgba burst = shot.at(x, 600);
      EXPECT_TRUE(burst.r > 200 && burst.g > 140 && burst.b < 90) << x;
    }

    // The score panel shows this obstacle's picture and no other.
    const auto scores = shown(panel);
    for (const char* picture : {"art/ui/Fail_tree.png", "art/ui/Fail_streetlamp.png", "art/ui/Fail_puddle.png",
                                "art/ui/Fail_deadend.png", "art/ui/Fail_wave.png", "art/ui/Fail_wall.png"}) {
      EXPECT_EQ(countShown(scores, "image", picture), picture == std::string(c.panelPicture) ? 1U : 0U) << picture;
    }
    EXPECT_EQ(countShown(scores, "image", "art/ui/ui_score/drive_again.png"), 1U);

    // The record counts the run, and the panel shows what it kept.
    const rw::PlayerData saved = savedRecord();
    EXPECT_EQ(saved.totalGames, 1);
    EXPECT_EQ(saved.totalDist, saved.longestRun);
    EXPECT_GE(saved.longestRun, c.minFeet);
    EXPECT_LT(saved.longestRun, c.maxFeet);
    EXPECT_EQ(saved.totalCoins, saved.mostCoins);
    EXPECT_EQ(saved.money, saved.totalCoins);
    // A first run scores with the multiplier of 1 it started with.
    EXPECT_EQ(saved.highScore, saved.longestRun + saved.totalCoins);
    std::string money = "$";
    money += std::to_string(saved.money);
    for (const std::string& text : {std::to_string(saved.longestRun), std::to_string(saved.highScore),
                                    std::to_string(saved.totalCoins), money}) {
      EXPECT_GE(countShown(scores, "text", text), 1U) << text;
    }
  }
}

}  // namespace

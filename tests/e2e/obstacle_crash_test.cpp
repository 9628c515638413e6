// Runs steered into each obstacle that ends one, through the real binary:
// what the console says, the crash picture, the score panel and the record.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/playthrough_support.hpp"
#include "scenes/long_drive_support.hpp"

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

// Every tile a straight with its level's fourth layout (the first level's
// third): to level five, where that layout has a puddle in the right lane and
// a streetlamp across the others; the tile before it ends with the car on the
// right.
test_support::Road puddleRoad() {
  test_support::Road road;
  for (int tile = 0; tile < 100; ++tile) road.insert(road.end(), {1, 4});
  return road;
}

// A puddle entered too fast, played in-process: the device held right onto
// the first puddle, then the road driver takes the car past every hazard to
// the first tile of level five, and from there the device is held right, into
// that tile's puddle. Kept: its touches and tilts as a script for the binary,
// and the time by which the run has ended. (A fixture of its own, played
// inside the test that replays it.)
struct RecordedDrive {
  std::string script;
  int crashedByMs = 0;
};
class PuddleDrive final : public rw::test::LongDriveApp {
 public:
  RecordedDrive record(const test_support::Road& road) {
    launchWith(playedRecord());
    context().random = test_support::scripted(road);
    rw::test::RoadDriver driver(app(), input());
    runFor(300);
    driver.recorder().play("tapimg " + rw::test::kPlayImage);
    const auto crashed = [&] { return game().player && game().player->gameover; };
    // First onto the first tile's puddle, on the right, while slow.
    runFor(100);
    driver.recorder().play("gyro 1");
    for (int frame = 0; frame < 60 * 60 && !crashed() && game().player->totalFeetTraveled < kOnFirstPuddleFeet;
         ++frame) {
      app().tick();
    }
    driver.recorder().play("gyro 0");
    for (int frame = 0; frame < 60 * 60 * 5 && !crashed() && !onTheFifthLevel(); ++frame) {
      driver.step(game());
      app().tick();
    }
    EXPECT_FALSE(crashed()) << "crashed at " << game().player->totalFeetTraveled << " ft";
    driver.recorder().play("gyro 1");
    for (int frame = 0; frame < 60 * 10 && !crashed(); ++frame) app().tick();
    EXPECT_EQ(game().player->theReason, rw::CrashReason::puddle);
    RecordedDrive drive{driver.recorder().script(), static_cast<int>(std::ceil(app().clock().now()))};
    TearDown();
    return drive;
  }

 private:
  // The car is on the fourth tile's puddle (300 units short of the tile's
  // centre), short of the streetlamp lying beyond it on the right.
  static constexpr double kOnFirstPuddleFeet = 150;
  void TestBody() override {}
  // The car's middle lies on a tile laid at level five.
  bool onTheFifthLevel() {
    if (!game().player || !game().roadway) return false;
    const eng::Bounds car = game().player->contentBounds();
    for (const auto& tile : game().roadway->state.fd_roadway.objects) {
      const eng::Bounds t = tile->contentBounds();
      if (tile->difficulty == 5 && t.yMin <= car.centerY() && car.centerY() <= t.yMax) return true;
    }
    return false;
  }
};

struct Case {
  const char* reason;
  // The runner's flag that picks the road.
  std::string road;
  // PLAY and the steering, as an input script.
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
  const std::string kLeftTilt = "at 300 tapimg " + kPlay + "\nat 8800 gyro -1\nat 9100 gyro 0\n";
  const test_support::Road road = puddleRoad();
  const RecordedDrive puddle = PuddleDrive().record(road);
  const Case cases[] = {
      {"tree",
       e2e::drawsFlag({1, 3, 1}),
       kLeftTilt,
       9850,
       {"SIM ANALYTICS: \tGame Started\n", "SIM ANALYTICS: \tCrashed: Tree\n"},
       0,
       "art/ui/Fail_tree.png",
       1,
       100,
       800},
      {"streetlamp",
       e2e::drawsFlag({1, 2, 1}),
       kLeftTilt,
       9350,
       {"SIM ANALYTICS: \tGame Started\n", "SIM ANALYTICS: \tCrashed: Street Lamp\n"},
       0,
       "art/ui/Fail_streetlamp.png",
       1,
       100,
       800},
      // Puddles only crash a car faster than 800 units a second, which takes four
      // speed-ups, over 3200 feet; the car splashes through them at the slower
      // speeds on the way.
      {"puddle",
       e2e::drawsFlag(road),
       puddle.script,
       puddle.crashedByMs,
       {"Speed is OK for puddle drivin'\n", "SIM ANALYTICS: \tDifficulty Reached: 5\n", "Too fast on puddle\n",
        "Puddle Exited\n", "SIM ANALYTICS: \tCrashed: Puddle\n"},
       1,
       "art/ui/Fail_puddle.png",
       0,
       3200,
       4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    write("player_data.txt", R"({"tutorialComplete": 1})");
    // Named for the case, so that none reads what an earlier one left.
    const std::string crash = std::string("crash_") + c.reason;
    const std::string panel = std::string("panel_") + c.reason + ".json";
    const std::string shotAt = "at " + std::to_string(c.crashedByMs + 400);
    const std::string out = drive(c.steering + shotAt + " shot " + crash + ".png\n" + shotAt + " dump " + crash +
                                      ".json\nat " + std::to_string(c.crashedByMs + 3500) + " dump " + panel + "\n",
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
    for (const std::string& text :
         {std::to_string(saved.longestRun), std::to_string(saved.highScore), std::to_string(saved.totalCoins), money}) {
      EXPECT_GE(countShown(scores, "text", text), 1U) << text;
    }
  }
}

}  // namespace

// Whole games played through the real binary with input scripts, from the
// title to the score panel and beyond.

#include <filesystem>
#include <string>

#include "e2e/playthrough_support.hpp"

namespace {

using e2e::kPlay;
using e2e::occurrences;
using e2e::Playthrough;

const std::string kBarrierLine = "SIM ANALYTICS: \tCrashed: Failed to Turn\n";

TEST_F(Playthrough, AFirstLaunchReadsTheTutorialThenDrivesIntoTheFirstCornersBarrier) {
  const std::string out = drive("at 100 tapimg " + kPlay +
                                    "\n"
                                    "at 500 drag 520 480 200 480 100\n"
                                    "at 800 drag 520 480 200 480 100\n"
                                    "at 1100 tap 320 480\n"
                                    "at 5000 dump driving.json\n"
                                    "at 26000 dump end.json\n",
                                26.5, e2e::kCornerRoad);
  EXPECT_TRUE(out.starts_with("Game is running.\nGo Play!\nSIM ANALYTICS: \tGame Started\nTotal: 1, turns: 0\n"))
      << out;
  // The road comes in tiles, a corner among them; the car reaches its
  // sensors and, with no swipe, the barrier.
  const auto enabled = out.find("Turn area enabled\n");
  const auto disabled = out.find("Turn area disabled\n");
  const auto collided = out.find("Collided with genericTurnBarrier");
  ASSERT_NE(collided, std::string::npos) << out;
  EXPECT_LT(enabled, disabled);
  EXPECT_LT(disabled, collided);
  EXPECT_EQ(occurrences(out, kBarrierLine), 1U);

  const int driving = shownFeet("driving.json");
  EXPECT_GT(driving, 0);
  const auto end = shown("end.json");
  EXPECT_EQ(countShown(end, "image", "art/ui/Fail_deadend.png"), 1U);
  EXPECT_EQ(countShown(end, "image", "art/ui/ui_score/drive_again.png"), 1U);

  const rw::PlayerData saved = savedRecord();
  EXPECT_EQ(saved.tutorialComplete, 1);
  EXPECT_EQ(saved.totalGames, 1);
  EXPECT_GT(saved.longestRun, driving);
  EXPECT_EQ(saved.highScore, saved.longestRun);
  EXPECT_EQ(saved.totalDist, saved.longestRun);
  // The score panel shows the distance the record kept.
  EXPECT_EQ(countShown(end, "text", std::to_string(saved.longestRun)), 2U);

  // And the picture of the window is the panel's: green DRIVE AGAIN left of its words.
  const e2e::Png picture(dir / "final.png");
  ASSERT_TRUE(picture.loaded());
  const e2e::Rgba button = picture.at(90, 745);
  EXPECT_GT(button.g, button.r + 40);
  EXPECT_GT(button.g, button.b + 40);
}

// Each run starts past the tutorial, and only the brakes differ.
TEST_F(Playthrough, TheBrakesDecideBetweenTheBarrierAndTheFloodWave) {
  struct Case {
    int brakes;
    const char* picture;
    std::size_t barrierLines;
  };
  // Seven brakes fill the gauge to its mark; six leave it short, and the slow
  // car still reaches the corner.
  const Case cases[] = {
      {0, "art/ui/Fail_deadend.png", 1}, {6, "art/ui/Fail_deadend.png", 1}, {7, "art/ui/Fail_wave.png", 0}};
  // Ten straights, then a right turn: far enough on for the full gauge to bring
  // the wave first, near enough for the car braked six times to reach it.
  test_support::Road farCorner;
  for (int i = 0; i < 10; ++i) farCorner.insert(farCorner.end(), {1, 1});
  farCorner.insert(farCorner.end(), {6, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brakes);
    write("player_data.txt", R"({"tutorialComplete": 1})");
    const std::string out = drive("at 300 tapimg " + kPlay + "\n" + brakes(c.brakes) + "at 59000 dump end.json\n", 59.5,
                                  e2e::drawsFlag(farCorner));
    EXPECT_EQ(occurrences(out, kBarrierLine), c.barrierLines) << out;
    EXPECT_EQ(occurrences(out, "SIM ANALYTICS: \tCrashed"), c.barrierLines);
    EXPECT_EQ(countShown(shown("end.json"), "image", c.picture), 1U);
    EXPECT_EQ(savedRecord().totalGames, 1);
  }
}

TEST_F(Playthrough, ABusPassTappedWhileTheCarCrawlsCarriesItFiftyFeetOnAndIsSpent) {
  write("player_data.txt", R"({"tutorialComplete": 1, "busPassCount": 1})");
  std::string script = "at 300 tapimg " + kPlay + "\nat 4500 " + e2e::kBrake + "\n";
  // Where the pass shows, from the brake until well after the car slowed.
  for (int t = 4600; t <= 6000; t += 100) script += "at " + std::to_string(t) + " tap 550 870\n";
  script += "at 6100 dump bus.json\nat 11000 dump after.json\n";
  drive(script, 11.5);

  const auto bus = shown("bus.json");
  EXPECT_EQ(countShown(bus, "image", "art/ui/busPassIndicators/bus.png"), 1U);
  const int before = shownFeet("bus.json");
  const int after = shownFeet("after.json");
  EXPECT_GE(after - before, 50) << before << " -> " << after;
  EXPECT_EQ(countShown(shown("after.json"), "image", "art/ui/busPassIndicators/bus.png"), 0U);
  EXPECT_EQ(savedRecord().busPassCount, 0);
}

TEST_F(Playthrough, ATowTruckTakenFromTheOfferPutsTheRunBackOnTheRoadUntilTheNextCrash) {
  write("player_data.txt", R"({"tutorialComplete": 1, "towTruckCount": 1})");
  const std::string out = drive("at 300 tapimg " + kPlay +
                                    "\n"
                                    "at 11000 dump driving.json\n"
                                    "at 15500 dump offer.json\n"
                                    "at 16000 tapimg art/ui/Tow_Panel.png\n"
                                    "at 16100 dump taken.json\n"
                                    "at 59000 dump end.json\n",
                                59.5, e2e::kCornerRoad);
  EXPECT_EQ(countShown(shown("offer.json"), "image", "art/ui/Tow_Panel.png"), 1U);
  // Shortly before the first crash; the HUD is hidden once it has come.
  const int beforeCrash = shownFeet("driving.json");
  EXPECT_GT(beforeCrash, 0);
  EXPECT_EQ(shownFeet("offer.json"), -1);
  EXPECT_EQ(countShown(shown("taken.json"), "image", "art/ui/Tow_Panel.png"), 0U);
  // A barrier twice: the first corner's, and after the truck the next corner's,
  // beyond the three straights of the rebuilt road (some 150 feet).
  EXPECT_EQ(occurrences(out, kBarrierLine), 2U) << out;
  EXPECT_EQ(countShown(shown("end.json"), "image", "art/ui/ui_score/drive_again.png"), 1U);
  const rw::PlayerData saved = savedRecord();
  EXPECT_EQ(saved.towTruckCount, 0);
  EXPECT_EQ(saved.totalGames, 1);
  EXPECT_GT(saved.longestRun, beforeCrash + 150) << beforeCrash;
}

TEST_F(Playthrough, TheScorePanelsButtonsLeadToANewRunTheTitleAndTheShop) {
  struct Case {
    const char* button;
    const char* shownAfter;
    // Drive again lays a new road without going by the title.
    std::size_t roadsLaid;
  };
  const Case cases[] = {{"art/ui/ui_score/drive_again.png", "art/ui/countdown_4.png", 2},
                        {"art/ui/ui_score/menu.png", "art/ui/ui_main/stats.png", 1},
                        {"art/ui/ui_score/upgrades.png", "art/ui/ui_upgrades/tow_truck.png", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    write("player_data.txt", R"({"tutorialComplete": 1})");
    const std::string out =
        drive("at 300 tapimg " + kPlay + "\nat 22000 tapimg " + c.button + "\nat 23000 dump after.json\n", 23.5,
              e2e::kCornerRoad);
    EXPECT_EQ(occurrences(out, "SIM ANALYTICS: \tGame Started\n"), 1U);
    EXPECT_EQ(occurrences(out, "Total: 1, turns: 0\n"), c.roadsLaid) << out;
    const auto after = shown("after.json");
    EXPECT_EQ(countShown(after, "image", c.shownAfter), 1U);
    EXPECT_EQ(countShown(after, "image", "art/ui/ui_score/drive_again.png"), 0U);
    EXPECT_EQ(savedRecord().totalGames, 1);
  }
}

TEST_F(Playthrough, ASedanBoughtAndEquippedInTheShopDrivesTheNextRun) {
  write("player_data.txt", R"({"tutorialComplete": 1, "money": 12000})");
  const std::string out = drive(
      "at 300 tapimg art/ui/ui_main/upgrades.png\n"
      "at 800 tap 615 327\n"   // the sedan's price, at the strip's right edge
      "at 1000 tap 580 150\n"  // the sedan's picture
      "at 1200 tapimg " +
          kPlay +
          "\n"
          "at 6000 dump run.json\n",
      6.5);
  EXPECT_TRUE(out.starts_with("Game is running.\nGo Upgrades!\nSIM ANALYTICS: \tUnlocked: sedan\nGo Play!\n")) << out;
  const rw::PlayerData saved = savedRecord();
  EXPECT_EQ(saved.money, 2000);
  EXPECT_EQ(saved.equipedVehic, "sedan");
  EXPECT_TRUE(saved.vehicles.at("sedan"));
  const auto run = shown("run.json");
  EXPECT_EQ(countShown(run, "image", "art/player/Sedan_Sprite_Sheet_Small.png"), 1U);
  EXPECT_EQ(countShown(run, "image", "art/player/Van_Sprite_Sheet_Small.png"), 0U);
}

TEST_F(Playthrough, ABrokenRecordIsSetAsideAndTheGameStartsFromTheDefault) {
  const std::string broken = "{\"money\": 5000, \"tutorialComplete\": 1";
  write("player_data.txt", broken);
  const std::string out = drive("at 300 tapimg " + kPlay + "\nat 1000 dump tutorial.json\n", 1.5);
  EXPECT_TRUE(out.starts_with("Game is running.\nGo Play!\n")) << out;
  EXPECT_EQ(e2e::slurp(dir / "player_data.txt.bad"), broken);
  EXPECT_EQ(savedRecord(), rw::PlayerData{});
  // A new player's first run: the tutorial shows.
  EXPECT_EQ(countShown(shown("tutorial.json"), "image", "art/ui/tutorial1.png"), 1U);
}

}  // namespace

/*
 * Plays the real game headless through scripts of timed touches and checks it from outside, by its
 * console text, its display dumps and the player record it saves. A test that needs a certain
 * record writes it first, then calls play, which has to return before a dump or the record is
 * read. The frame count has to outlast the last time in the script, given in milliseconds, or that
 * step is never reached.
 */
#include <string>

#include "data/game_data/objectives.hpp"
#include "e2e/menu_support.hpp"

namespace {

using e2e::MenuRunner;

const char* const kMenuImages[] = {"art/ui/ui_main/play.png", "art/ui/ui_main/stats.png",
                                   "art/ui/ui_main/objectives.png", "art/ui/ui_main/upgrades.png",
                                   "art/ui/ui_main/help.png"};

TEST_F(MenuRunner, AFirstLaunchWritesTheDefaultRecordAndShowsTheMenu) {
  EXPECT_EQ(play("at 100 dump menu.json\n", 10), "Game is running.\n");
  // savedRecord gives a default record when the file does not parse, so this comparison alone
  // would pass then; the check inside savedRecord is what fails.
  EXPECT_EQ(savedRecord(), rw::PlayerData{});

  const auto nodes = shown("menu.json");
  for (const char* image : kMenuImages) EXPECT_EQ(countShown(nodes, "image", image), 1U) << image;
  EXPECT_EQ(countShown(nodes, "text", "v1.21"), 1U);
}

TEST_F(MenuRunner, ObjectivesThenItsPlayStartsARunAfterTheCrossFade) {
  write("player_data.txt", R"({"tutorialComplete": 1})");
  // The last two dumps bracket the end of the fade: 580 is 180 ms after the tap on play.png, 660
  // is 260 ms after it.
  const std::string out = play(
      "at 100 tapimg art/ui/ui_main/objectives.png\n"
      "at 300 dump objectives.json\n"
      "at 400 tapimg art/ui/ui_main/play.png\n"
      "at 580 dump fading.json\n"
      "at 660 dump run.json\n",
      45);
  // The menu's lines, then the run's own (its road's) from the first frames on.
  EXPECT_TRUE(out.starts_with("Game is running.\nGo Objectives!\nGo Play!\nSIM ANALYTICS: \tGame Started\n")) << out;

  const auto objectives = shown("objectives.json");
  for (const rw::Objective& objective : rw::objectives) {
    EXPECT_EQ(countShown(objectives, "text", std::string(objective.name)), 1U) << objective.name;
  }
  EXPECT_EQ(countShown(objectives, "text", "1X"), 1U);

  // The title still shows through the cross-fade, and is gone once it is over.
  EXPECT_EQ(countShown(shown("fading.json"), "image", "art/ui/bgimage_1.png"), 1U);
  const auto run = shown("run.json");
  EXPECT_EQ(countShown(run, "image", "art/ui/bgimage_1.png"), 0U);
  EXPECT_EQ(countShown(run, "image", "art/ui/ui_main/play.png"), 0U);
}

TEST_F(MenuRunner, StatsOfANewPlayerAreSixZerosAndNoMoney) {
  EXPECT_EQ(play("at 100 tapimg art/ui/ui_main/stats.png\nat 200 dump stats.json\n", 15),
            "Game is running.\nGo Stats!\n");
  const auto nodes = shown("stats.json");
  // countShown compares whole strings, so the "$0" below is not among the six.
  EXPECT_EQ(countShown(nodes, "text", "0"), 6U);
  EXPECT_EQ(countShown(nodes, "text", "$0"), 1U);
}

TEST_F(MenuRunner, TheFirstRunShowsTheTutorialUntilEveryPageWasSeenThenCountsDown) {
  // No record is written first, so the tutorial shows. The first tap leaves page 1 up, two
  // leftward drags reach the last page, and the tap at 1300 closes it.
  const std::string out = play(
      "at 100 tapimg art/ui/ui_main/play.png\n"
      "at 500 tap 320 480\n"
      "at 600 dump page1.json\n"
      "at 700 drag 520 480 200 480 100\n"
      "at 1000 drag 520 480 200 480 100\n"
      "at 1300 tap 320 480\n"
      "at 1400 dump closed.json\n"
      "at 1900 dump counting.json\n",
      120);
  EXPECT_TRUE(out.starts_with("Game is running.\nGo Play!\nSIM ANALYTICS: \tGame Started\n")) << out;
  EXPECT_EQ(savedRecord().tutorialComplete, 1);

  EXPECT_EQ(countShown(shown("page1.json"), "image", "art/ui/tutorial1.png"), 1U) << "a tap on page 1 does nothing";
  // Closed at 1300, the tutorial is gone by 1400, while the countdown's first image is due only at
  // about 1800.
  const auto closed = shown("closed.json");
  EXPECT_EQ(countShown(closed, "image", "art/ui/tutorial3.png"), 0U);
  EXPECT_EQ(countShown(closed, "image", "art/ui/countdown_4.png"), 0U);
  // The first countdown image comes 500 ms after the run started.
  EXPECT_EQ(countShown(shown("counting.json"), "image", "art/ui/countdown_4.png"), 1U);
}

}  // namespace

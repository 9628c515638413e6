/*
 * Drives the title scene with simulated taps and frame time, then checks the stage, the current
 * scene, the console text and the saved record. Tests start the app through the MenuApp fixture,
 * with a default or a prepared record, and press buttons by image or by position. Reading
 * console() also empties it, so a bare call before a step discards earlier text and the next read
 * holds just what that step printed. Scene changes are cross-fades: runFor() has to carry time
 * past the fade before the new scene is current.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio_recording.hpp"
#include "src/ui/objectives_screen.hpp"
#include "src/ui/stats_screen.hpp"
#include "src/ui/upgrades_screen.hpp"
#include "ui/menu_fixture.hpp"

namespace rw::test {
namespace {

const std::string kObjectives = "art/ui/ui_main/objectives.png";
const std::string kStats = "art/ui/ui_main/stats.png";
const std::string kUpgrades = "art/ui/ui_main/upgrades.png";
const std::string kHelp = "art/ui/ui_main/help.png";
// Tapped on the Objectives, Stats and Upgrades screens alike, although the path names just one of
// them.
const std::string kBack = "art/ui/ui_objectives/back.png";

// Tests that press PLAY to reach a run start from this record; with tutorialComplete at 0 the game
// scene opens its own tutorial before the countdown.
PlayerData pastTheTutorial() {
  PlayerData record;
  record.tutorialComplete = 1;
  return record;
}

// The order gives the numbers in the layout test's failure messages: 0 is PLAY, 1 Stats, 2
// Objectives, 3 Upgrades, 4 HELP.
std::vector<eng::Ref<Button>> menuButtons(const TitleScreen& title) {
  return {title.playBtn(), title.statsBtn(), title.objectivesBtn(), title.upgradesBtn(), title.helpBtn()};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: with x ranges 0
// to 10 and 10 to 20, 10 < 10 is false.
bool overlap(const eng::Bounds& a, const eng::Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

class TitleLayout : public MenuApp, public ::testing::WithParamInterface<eng::WindowSize> {};

TEST_P(TitleLayout, TheMenuSitsInsideTheVisibleScreenAsTheButtonsRelate) {
  // Set before launch(), so that the app starts up at the size under test.
  window = GetParam();
  launch();
  const eng::Ref<TitleScreen> screen = title();
  ASSERT_TRUE(screen);
  const eng::Screen& metrics = app().display().screen();
  // The visible area need not begin at y 0, so its lower edge is the origin plus the height. Y
  // grows downwards here, which makes yMax the bottom of a box.
  const double visibleBottom = metrics.screenOriginY() + metrics.visibleHeight();
  const auto inside = [this](const eng::Bounds& b) { return onScreen(b); };

  const auto buttons = menuButtons(*screen);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const eng::Bounds b = buttons[i]->contentBounds();
    EXPECT_TRUE(inside(b)) << "button " << i;
    // Starting at i + 1 compares each pair once and keeps a button from being tested against
    // itself: five buttons give ten pairs.
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      EXPECT_FALSE(overlap(b, buttons[j]->contentBounds())) << i << " and " << j;
    }
  }
  const eng::Bounds play = screen->playBtn()->contentBounds();
  const eng::Bounds stats = screen->statsBtn()->contentBounds();
  const eng::Bounds objectives = screen->objectivesBtn()->contentBounds();
  const eng::Bounds upgrades = screen->upgradesBtn()->contentBounds();
  const eng::Bounds help = screen->helpBtn()->contentBounds();
  EXPECT_DOUBLE_EQ(play.centerX(), 320);
  EXPECT_NEAR(play.width(), 290, 0.5);
  // This bounds the gap from one side only; that PLAY does not run off the bottom is covered by
  // the inside() check in the loop above.
  EXPECT_LT(visibleBottom - play.yMax, 40) << "PLAY at the bottom";
  EXPECT_DOUBLE_EQ(stats.centerX(), 320);
  EXPECT_LT(stats.yMax, play.yMin);
  // Objectives, Stats and Upgrades form one row above PLAY, in that order from left to right,
  // while HELP shares PLAY's row on its right.
  for (const eng::Bounds& side : {objectives, upgrades}) EXPECT_DOUBLE_EQ(side.centerY(), stats.centerY());
  EXPECT_LT(objectives.xMax, stats.xMin);
  EXPECT_GT(upgrades.xMin, stats.xMax);
  EXPECT_DOUBLE_EQ(help.centerY(), play.centerY());
  EXPECT_GT(help.xMin, play.xMax);

  const eng::Bounds version = screen->vnum()->contentBounds();
  EXPECT_EQ(screen->vnum()->text(), "v1.21");
  EXPECT_TRUE(inside(version));
  // The label may begin up to 20 units left of HELP's right edge, but has to lie wholly below the
  // button.
  EXPECT_GT(version.xMin, help.xMax - 20);
  EXPECT_GT(version.yMin, help.yMax);
}

// Height over width runs from 0.96 (1000 by 960) through 1.33 and 1.5 to about 2.17 (1080 by
// 2340), so both squat and tall windows are laid out.
INSTANTIATE_TEST_SUITE_P(Windows, TitleLayout,
                         ::testing::Values(eng::WindowSize{640, 960}, eng::WindowSize{1080, 2340},
                                           eng::WindowSize{1000, 960}, eng::WindowSize{1536, 2048}));

TEST_F(MenuApp, AFirstLaunchPlaysTheMenuMusicAndWritesTheDefaultRecord) {
  launch();
  const auto played = audio().callsOf<eng::audio_call::Played>();
  // Fatal on a mismatch, because played[0] is read next and would be out of range in an empty
  // list.
  ASSERT_EQ(played.size(), 1U);
  EXPECT_EQ(played[0].path, "sound/music/Menu-Song-Loop.mp3");
  EXPECT_FLOAT_EQ(played[0].volume, 0.5F);
  // The record on disk and the one in memory are compared separately: the first shows that
  // launching wrote the file, the second that the app runs on the same values.
  EXPECT_EQ(savedRecord(), PlayerData{});
  EXPECT_EQ(record(), PlayerData{});
  for (const std::string& image : {kPlayImage, kStats, kObjectives, kUpgrades, kHelp}) {
    EXPECT_TRUE(showsImage(image)) << image;
  }
  EXPECT_TRUE(showsText("v1.21"));
  EXPECT_EQ(console(), "Game is running.\n");
}

TEST_F(MenuApp, EachSubScreenOpensOverTheHiddenMenuAndBackBringsTheMenuBack) {
  struct Case {
    std::string button;
    std::string line;
    // A plain function pointer, which lambdas without captures convert to. Each lambda spells out
    // the SubScreen return type, since findUnder yields the more specific screen and the
    // signatures have to match.
    eng::Ref<SubScreen> (*open)(const eng::Ref<eng::DisplayObject>&);
  };
  const Case cases[] = {
      {kObjectives, "Go Objectives!\n",
       [](const auto& stage) -> eng::Ref<SubScreen> { return findUnder<ObjectivesScreen>(stage); }},
      {kStats, "Go Stats!\n", [](const auto& stage) -> eng::Ref<SubScreen> { return findUnder<StatsScreen>(stage); }},
      {kUpgrades, "Go Upgrades!\n",
       [](const auto& stage) -> eng::Ref<SubScreen> { return findUnder<UpgradesScreen>(stage); }},
  };
  launch();
  const eng::Ref<TitleScreen> screen = title();
  // Throws away the text printed at launch, so the first case reads nothing but its own line.
  console();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    tapImage(c.button);
    EXPECT_EQ(console(), c.line);
    const eng::Ref<SubScreen> sub = c.open(app().stage());
    ASSERT_TRUE(sub);
    // The sub-screen hangs under the title, which stays the same object through the whole loop.
    // Each pass must therefore leave the menu as it found it, or the next tapImage() would have no
    // button to press.
    EXPECT_EQ(sub->parent(), screen);
    for (const auto& button : menuButtons(*screen)) EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(screen->bg()->isVisible());
    EXPECT_TRUE(screen->vnum()->isVisible());

    tapImage(kBack);
    EXPECT_TRUE(sub->isReleased());
    for (const auto& button : menuButtons(*screen)) EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(console(), "");
  }
}

// The pair holds the image of the button that opens the sub-screen and the console line this
// prints.
class SubScreenPlay : public MenuApp, public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(SubScreenPlay, RemovesTheSubScreenAndCrossFadesIntoARun) {
  const auto& [button, line] = GetParam();
  launchWith(pastTheTutorial());
  console();
  tapImage(button);
  // Looked up before PLAY is tapped; holding the reference lets the test ask afterwards whether
  // the screen was released.
  const eng::Ref<SubScreen> sub = find<SubScreen>();
  tapImage(kPlayImage);
  // The console was not read after the first tap, so the sub-screen's line and those of PLAY
  // arrive together, in order.
  EXPECT_EQ(console(), line + "Go Play!\nSIM ANALYTICS: \tGame Started\n");
  ASSERT_TRUE(sub);
  EXPECT_TRUE(sub->isReleased());
  EXPECT_TRUE(app().scenes().isTransitioning());
  EXPECT_TRUE(game().runObjectsExist());
  // Samples both sides of the end of the fade: after 150 ms the title's view must still exist, and
  // 60 ms later, at 210, it must be gone.
  runFor(150);
  EXPECT_TRUE(app().scenes().viewOf(kTitleScene));
  runFor(60);
  EXPECT_EQ(app().scenes().current(), kGameScene);
  EXPECT_FALSE(app().scenes().viewOf(kTitleScene));
}

INSTANTIATE_TEST_SUITE_P(Screens, SubScreenPlay,
                         ::testing::Values(std::pair{kObjectives, "Go Objectives!\n"}, std::pair{kStats, "Go Stats!\n"},
                                           std::pair{kUpgrades, "Go Upgrades!\n"}));

TEST_F(MenuApp, ShowUpgradesOpensTheShopOnTheNextTitleOnly) {
  launchWith(pastTheTutorial());
  playToRun();
  // Set while the run is on; the title built on the way back acts on it and clears it.
  context().appState.showUpgrades = true;
  console();
  game().goBack();
  runFor(450);
  ASSERT_EQ(app().scenes().current(), kTitleScene);
  EXPECT_FALSE(context().appState.showUpgrades);
  // The shop opened without a button press, so no "Go Upgrades!" line is expected.
  EXPECT_EQ(console(), "");
  ASSERT_TRUE(find<UpgradesScreen>());
  for (const auto& button : menuButtons(*title())) EXPECT_FALSE(button->isVisible());
  tapImage(kBack);
  for (const auto& button : menuButtons(*title())) EXPECT_TRUE(button->isVisible());

  // A second round trip with the flag left alone shows that the request was used up by the first.
  playToRun();
  game().goBack();
  runFor(450);
  EXPECT_FALSE(find<UpgradesScreen>());
  EXPECT_TRUE(title()->playBtn()->isVisible());
}

TEST_F(MenuApp, EveryReturnFromARunReadsTheFileAgain) {
  launchWith(pastTheTutorial());
  record().money = 999;  // never saved
  playToRun();
  game().goBack();
  runFor(450);
  ASSERT_EQ(app().scenes().current(), kTitleScene);
  // The 999 existed in memory only. Reading 0 shows that the title replaced the live record with
  // the one from the file.
  EXPECT_EQ(record().money, 0);
}

class HelpOverlay : public MenuApp, public ::testing::WithParamInterface<eng::WindowSize> {};

TEST_P(HelpOverlay, BlocksEveryMenuButtonUntilItsPagesWereSeenAndItWasTapped) {
  window = GetParam();
  launch();
  const eng::Ref<TitleScreen> screen = title();
  tapImage(kHelp);
  const eng::Ref<TutorialPanel> panel = screen->tutorial_panel();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(context().appState.helpMe);
  // The overlay is a child of the stage and not of the title, so it does not go away with the
  // title's view by itself; a later test covers that clean-up.
  EXPECT_EQ(panel->parent(), app().stage());
  console();
  for (const auto& button : menuButtons(*screen)) {
    // These taps land on the overlay. They do not close it either, because just the first of its
    // three pages has been seen so far.
    tapOn(*button);
    EXPECT_TRUE(button->isVisible());
  }
  EXPECT_EQ(console(), "");
  EXPECT_EQ(app().scenes().current(), kTitleScene);
  EXPECT_FALSE(panel->isReleased());

  swipeToNextPage();
  swipeToNextPage();
  tapThePage();
  EXPECT_TRUE(panel->isReleased());
  EXPECT_FALSE(context().appState.helpMe);
  EXPECT_EQ(record().tutorialComplete, 0) << "HELP is not the first-run tutorial";
  // A working Stats button proves that the menu takes touches again once the overlay is gone.
  tapImage(kStats);
  EXPECT_EQ(console(), "Go Stats!\n");
}

INSTANTIATE_TEST_SUITE_P(Windows, HelpOverlay,
                         ::testing::Values(eng::WindowSize{640, 960}, eng::WindowSize{1080, 2340}));

TEST_F(MenuApp, PressesInTheFrameThatAsksForARunDoNothingMore) {
  launchWith(pastTheTutorial());
  const eng::Ref<TitleScreen> screen = title();
  console();
  // Two fingers: PLAY and HELP let go in the same frame, then PLAY twice.
  const std::string tapPlay = "tap " + coords(centreOf(*screen->playBtn()));
  // Both taps carry time 0. PLAY has already asked for the run when HELP's release comes in, so
  // HELP must not open an overlay that would follow the player into the game.
  play({{0, tapPlay}, {0, "tap " + coords(centreOf(*screen->helpBtn()))}});
  EXPECT_EQ(console(), "Go Play!\nSIM ANALYTICS: \tGame Started\n");
  EXPECT_FALSE(screen->tutorial_panel());
  EXPECT_FALSE(context().appState.helpMe);
  runFor(250);
  EXPECT_EQ(app().scenes().current(), kGameScene);
  EXPECT_FALSE(find<TutorialPanel>());
}

TEST_F(MenuApp, PressesDuringTheCrossFadeDoNothing) {
  launchWith(pastTheTutorial());
  const eng::Ref<TitleScreen> screen = title();
  const std::string tapPlay = "tap " + coords(centreOf(*screen->playBtn()));
  console();
  // The taps at 80 and 120 ms fall inside the fade, while the title is still on the stage. A
  // second start would show up as a repeated "Go Play!" line.
  play({{0, tapPlay}, {80, tapPlay}, {120, "tap " + coords(centreOf(*screen->helpBtn()))}});
  EXPECT_EQ(console(), "Go Play!\nSIM ANALYTICS: \tGame Started\n");
  EXPECT_FALSE(screen->tutorial_panel());
}

TEST_F(MenuApp, LeavingTheTitleWithHelpOpenReleasesItSoTheFirstRunTutorialStartsTheRun) {
  // The default record has tutorialComplete at 0, which is what makes the game scene open a
  // tutorial of its own further down.
  launch();
  const eng::Ref<TitleScreen> screen = title();
  tapImage(kHelp);
  const eng::Ref<TutorialPanel> help = screen->tutorial_panel();
  ASSERT_TRUE(help);
  // However the scene changes, the title's clean-up takes the overlay with it.
  app().scenes().gotoScene(kGameScene, {eng::SceneEffect::crossFade, 200});
  runFor(250);
  ASSERT_EQ(app().scenes().current(), kGameScene);
  EXPECT_TRUE(help->isReleased());
  EXPECT_FALSE(context().appState.helpMe);

  ASSERT_TRUE(game().tutorial_panel);
  // The reference kept from the title tells the two panels apart: the game must have built a new
  // one.
  EXPECT_NE(game().tutorial_panel, help);
  swipeToNextPage();
  swipeToNextPage();
  tapThePage();
  EXPECT_FALSE(game().tutorial_panel);
  // Closing this panel, unlike closing HELP, marks the tutorial as done on disk and starts the
  // countdown from 3.
  EXPECT_EQ(savedRecord().tutorialComplete, 1);
  EXPECT_EQ(game().theCount, 3) << "the countdown has begun";
}

}  // namespace
}  // namespace rw::test

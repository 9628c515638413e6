/*
 * Crashes a running game for various reasons and checks the score panel that follows: its picture,
 * its place on the screen and whether showing it decodes anything late. Each test calls
 * launchWith, driveRun and crashToScore in that order, then looks up the panel's parts by picture
 * path or by text. Positions are compared in content units, through contentBounds, and one test
 * also reads pixels from a screenshot.
 */
#include <gtest/gtest.h>

#include <utility>

#include "panel_app_support.hpp"

namespace rw::test {
namespace {

class ScorePanelPicture : public PanelApp, public ::testing::WithParamInterface<std::pair<CrashReason, const char*>> {};

// Checks the path the panel reports and also the image found under it, since either could be right
// without the other.
TEST_P(ScorePanelPicture, ShowsTheCrashOfTheRun) {
  launchWith(playedRecord());
  driveRun();
  const DefeatPanel& panel = crashToScore(GetParam().first, 10);
  EXPECT_EQ(panel.imgSrc(), GetParam().second);
  const eng::Ref<eng::Image> picture = shownImage(scorePanel(), GetParam().second);
  ASSERT_TRUE(picture);
  EXPECT_NEAR(picture->contentBounds().width(), 396, 1e-6);
  EXPECT_NEAR(picture->contentBounds().height(), 284, 1e-6);
}

// The barrier shares the dead end's picture, so the path alone does not tell these two reasons
// apart.
INSTANTIATE_TEST_SUITE_P(Reasons, ScorePanelPicture,
                         ::testing::Values(std::pair{CrashReason::tree, "art/ui/Fail_tree.png"},
                                           std::pair{CrashReason::streetlamp, "art/ui/Fail_streetlamp.png"},
                                           std::pair{CrashReason::puddle, "art/ui/Fail_puddle.png"},
                                           std::pair{CrashReason::deadend, "art/ui/Fail_deadend.png"},
                                           std::pair{CrashReason::wave, "art/ui/Fail_wave.png"},
                                           std::pair{CrashReason::barrier, "art/ui/Fail_deadend.png"}));

class ScorePanelAhead : public PanelApp {
 protected:
  // Set in the constructor because GoogleTest builds the fixture before it calls SetUp, so the
  // choice is in place for the whole set-up.
  ScorePanelAhead() { decodesAhead = true; }
};

// Run after run ended by DRIVE AGAIN, each crash, its crash message and its
// score panel decode no picture in the frame that shows them: all were
// decoded ahead, though PLAY was tapped before the title could decode any.
TEST_F(ScorePanelAhead, CrashesAndTheirPanelsDecodeNothingInTheirFrames) {
  launchWith(playedRecord());
  driveRun();
  // The barrier round already shows Fail_deadend.png, so the closing deadend round asks for a
  // picture that has been seen.
  for (const CrashReason reason : {CrashReason::tree, CrashReason::puddle, CrashReason::wave, CrashReason::barrier,
                                   CrashReason::streetlamp, CrashReason::deadend}) {
    // Read before the crash, so that the comparison covers the crash, its message and the panel
    // together; a single picture decoded on demand makes the counts differ.
    const std::size_t before = app().display().decodedOnDemand();
    DefeatPanel& panel = crashToScore(reason, 100);
    // Draws the panel once more after it has come up, so that a decode put off until drawing is
    // counted too.
    app().tick();
    app().display().render();
    ASSERT_TRUE(shownImage(scorePanel(), DefeatPanel::imgSrcFor(reason)));
    EXPECT_EQ(app().display().decodedOnDemand(), before) << DefeatPanel::imgSrcFor(reason);
    panel.onDriveAgain();
    // Gives the panel time to go and the next run time to begin. The game has let go of the panel
    // by the end of this, so the reference above must not be used afterwards.
    runFor(3600);
    ASSERT_FALSE(game().def_panel);
  }
}

using ScorePanelOnScreen = PanelOnScreen;

TEST_P(ScorePanelOnScreen, BandsAndCornerButtonsMeetTheScreensEdges) {
  PlayerData record = playedRecord();
  record.money = 1234;
  launchWith(record);
  driveRun();
  // The 321 coins on top of the 1234 held give the $1555 looked for below.
  crashToScore(CrashReason::tree, 1500, 321);
  const eng::Ref<DefeatPanel> panel = scorePanel();
  EXPECT_EQ(app().stage()->children().back(), panel);

  const eng::Bounds screen = screenBounds();
  const eng::Bounds top = shownImage(panel, "art/ui/ui_upgrades/caution_top.png")->contentBounds();
  const eng::Bounds bottom = shownImage(panel, "art/ui/ui_score/score_bottom.png")->contentBounds();
  EXPECT_NEAR(top.yMin, screen.yMin, 1e-6);
  EXPECT_NEAR(bottom.yMax, screen.yMax, 1e-6);
  const eng::Bounds menu = panel->menuBtn()->contentBounds();
  const eng::Bounds upgrades = panel->upgradesBtn()->contentBounds();
  const eng::Bounds driveAgain = panel->driveAgainBtn()->contentBounds();
  // The bands and the menu button follow the edges of the screen at hand, while the upgrades and
  // drive-again buttons are held to x 320 on each screen.
  EXPECT_NEAR(menu.xMin, screen.xMin, 1e-6);
  EXPECT_NEAR(menu.yMax, screen.yMax, 1e-6);
  EXPECT_NEAR(upgrades.centerX(), 320, 1e-6);
  EXPECT_NEAR(upgrades.centerY(), menu.centerY(), 1e-6);
  EXPECT_NEAR(driveAgain.centerX(), 320, 1e-6);
  EXPECT_NEAR(driveAgain.width(), 520, 1e-6);
  EXPECT_LT(driveAgain.yMax, bottom.yMin);
  EXPECT_LT(shownText(panel, "MULTIPLIER")->contentBounds().yMax, driveAgain.yMin);

  // The money at the top right, left of its coin and inside the screen.
  const eng::Bounds coin = shownImage(panel, "art/ui/ui_score/score_coin.png")->contentBounds();
  EXPECT_LE(coin.xMax, screen.xMax);
  EXPECT_GT(coin.xMin, screen.xMax - 80);
  EXPECT_LT(coin.yMin, screen.yMin + 80);
  const eng::Ref<eng::Text> money = shownText(panel, "$1555");
  ASSERT_TRUE(money);
  EXPECT_LE(money->contentBounds().xMax, coin.xMin);
  EXPECT_GT(money->contentBounds().xMin, screen.xMin + 320);

  const auto shot = screenshot(shotName("score"));
  ASSERT_TRUE(shot->loaded());
  // Nothing of the run's sand shows at the corners.
  const eng::Color sand = eng::Color::rgba(245, 221, 188);
  // Each point lies two pixels in from its edges: the last column is width - 1, so width - 3
  // mirrors 2.
  for (const auto& [x, y] : {std::pair{2, 2}, std::pair{shot->width() - 3, 2}, std::pair{2, shot->height() - 3},
                             std::pair{shot->width() - 3, shot->height() - 3}}) {
    EXPECT_NE(shot->at(x, y), sand) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScorePanelOnScreen, ::testing::ValuesIn(kScreens), screenName);

}  // namespace
}  // namespace rw::test

/*
 * Drives the real game into a run, pauses it and checks the pause panel: which touches it lets
 * through, how long it lives and where it lies on several window sizes. Each test writes a record
 * that skips the tutorial, then drives past the countdown before pausing. The tests hold their own
 * reference to a panel, so they can still ask whether it was released after the game has dropped
 * it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "panel_app_support.hpp"

namespace rw::test {
namespace {

using PausePanelTouches = PanelApp;

TEST_F(PausePanelTouches, TheCoverLetsTouchesThroughToThePauseButtonBeneath) {
  launchWith(playedRecord());
  driveRun();
  game().pause();
  const eng::Ref<PausePanel> panel = pausePanel();
  ASSERT_TRUE(panel);
  listenBelow();
  // On the cover, away from the buttons and the title.
  touch(eng::TouchPhase::began, {320, 200});
  touch(eng::TouchPhase::ended, {320, 200});
  EXPECT_EQ(below, (std::vector<eng::TouchPhase>{eng::TouchPhase::began, eng::TouchPhase::ended}));
  EXPECT_TRUE(game().game_paused);

  // The button's centre must lie under the cover, otherwise the tap below would prove nothing
  // about touches passing through.
  ASSERT_TRUE(panel->cover()->contentBounds().contains(centreOf(*game().pause_btn)));
  tap(game().pause_btn);
  runFor(20);
  EXPECT_FALSE(game().game_paused);
  EXPECT_TRUE(panel->isReleased());
  EXPECT_FALSE(game().pause_panel);
}

TEST_F(PausePanelTouches, EachPauseBuildsANewPanelAndEachIsReleasedOnce) {
  launchWith(playedRecord());
  driveRun();
  game().pause();
  const eng::Ref<PausePanel> first = pausePanel();
  tap(first->resumeBtn());
  EXPECT_TRUE(first->isReleased());
  game().pause();
  const eng::Ref<PausePanel> second = pausePanel();
  ASSERT_TRUE(second);
  // The first panel is still held here, so its address cannot be reused and a different pointer
  // does mean a new object.
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->isReleased());
  // The run ends with the panel up: the panel goes with it, and the next run starts clean.
  game().reset();
  EXPECT_TRUE(second->isReleased());
  EXPECT_FALSE(game().pause_panel);
  EXPECT_FALSE(game().game_paused);
}

using PausePanelOnScreen = PanelOnScreen;

TEST_P(PausePanelOnScreen, TheButtonsLineTheBottomEdgeAndTheCoverDarkens) {
  launchWith(playedRecord());
  driveRun();
  // Taken before the pause, as the reference for how much the cover darkens the same scene.
  const auto before = screenshot(shotName("pause_before"));
  game().pause();
  const eng::Ref<PausePanel> panel = pausePanel();
  const eng::Bounds screen = screenBounds();
  const eng::Bounds menu = panel->menuBtn()->contentBounds();
  const eng::Bounds resume = panel->resumeBtn()->contentBounds();
  const eng::Bounds replay = panel->replayBtn()->contentBounds();
  EXPECT_NEAR(menu.xMin, screen.xMin, 1e-6);
  EXPECT_NEAR(replay.xMax, screen.xMax, 1e-6);
  EXPECT_NEAR(resume.centerX(), 320, 1e-6);
  // The edges are those of the visible screen with its margins, not of the 640 by 960 content, so
  // this also holds on taller and wider windows.
  for (const eng::Bounds& b : {menu, resume, replay}) EXPECT_NEAR(b.yMax, screen.yMax, 1e-6);
  EXPECT_NEAR(menu.width(), 120, 1e-6);
  EXPECT_NEAR(resume.width(), 147, 1e-6);
  const eng::Bounds cover = panel->cover()->contentBounds();
  EXPECT_NEAR(cover.centerX(), 320, 1e-6);
  EXPECT_NEAR(cover.centerY(), 480, 1e-6);
  EXPECT_TRUE(showsText("PAUSED"));

  const auto after = screenshot(shotName("pause"));
  ASSERT_TRUE(before->loaded() && after->loaded());
  // Both pictures are sampled at one point, halfway across and a quarter down. If the channels
  // added up to 300 before, they must now add up to less than 150.
  const int x = after->width() / 2;
  const int y = after->height() / 4;
  const eng::Color was = before->at(x, y);
  const eng::Color now = after->at(x, y);
  EXPECT_LT(now.r + now.g + now.b, (was.r + was.g + was.b) / 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, PausePanelOnScreen, ::testing::ValuesIn(kScreens), screenName);

}  // namespace
}  // namespace rw::test

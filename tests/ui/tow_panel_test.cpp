/*
 * Plays out the tow-truck offer that follows a crash, which stands for 3000 ms while its bar
 * shrinks. Touching the offer accepts it at once, whereas Skip just sets a flag that the next
 * frame acts on, so many of these tests turn on the order of touches and ticks. openTowOffer()
 * brings the offer up, touch() sends single phases and app().tick() moves time on by hand. The
 * outcome is read from the run state, the panels and the saved record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "panel_app_support.hpp"

namespace rw::test {
namespace {

using TowOffer = PanelApp;

TEST_F(TowOffer, TheBarShrinksTowardItsLeftEndAndNeverToNothing) {
  openTowOffer();
  const eng::Ref<eng::Image> bar = towPanel()->truck_timer();
  ASSERT_TRUE(bar);
  const eng::Bounds offer = towPanel()->towPanelImg()->contentBounds();
  const eng::Bounds full = bar->contentBounds();
  EXPECT_NEAR(full.xMin, offer.centerX() - 120, 1e-6);
  EXPECT_TRUE(offer.contains({full.centerX(), full.centerY()}));

  app().tick(1500);
  // Half of the 3000 ms has gone, so the bar is at half scale: 120 of its 240 units, with the left
  // edge where it was.
  EXPECT_NEAR(bar->xScale(), 0.5, 1e-9);
  EXPECT_NEAR(bar->contentBounds().xMin, full.xMin, 1e-6);
  EXPECT_NEAR(bar->contentBounds().width(), 120, 1e-6);
  // The last frame before the time-out leaves a sliver.
  app().tick(1500 - 1e-3);
  // With 0.001 ms of 3000 left the plain ratio would be about 3.3e-7. The scale must stay above
  // zero, yet be no larger than kMinBarScale.
  EXPECT_GT(bar->xScale(), 0);
  EXPECT_LE(bar->xScale(), TowPanel::kMinBarScale);
  EXPECT_FALSE(towPanel()->isReleased());
}

TEST_F(TowOffer, AFingerSlidingOntoTheOfferAcceptsItAndTheTouchGoesOn) {
  openTowOffer();
  listenBelow();
  const eng::Vec2 offer = centreOf(*towPanel()->towPanelImg());
  touch(eng::TouchPhase::began, {offer.x, offer.y - 200});
  touch(eng::TouchPhase::moved, offer);
  // No tick comes between the move and this check: accepting does not wait for a frame or for the
  // finger to lift.
  EXPECT_TRUE(game().tow_panel->isReleased());
  EXPECT_EQ(game().curState, RunState::startTowTruck);
  EXPECT_EQ(game().gameData->towTruckUsed, 1);
  // The panel reacts to the touch without consuming it, so the listener underneath receives both
  // phases.
  EXPECT_EQ(below, (std::vector<eng::TouchPhase>{eng::TouchPhase::began, eng::TouchPhase::moved}));
  // The touch goes on over the place the offer was: nothing more is counted.
  touch(eng::TouchPhase::ended, offer);
  EXPECT_EQ(game().gameData->towTruckUsed, 1);
}

TEST_F(TowOffer, AFingerSlidingAcrossSkipSkipsOnTheNextFrame) {
  openTowOffer();
  listenBelow();
  const eng::Vec2 skip = centreOf(*towPanel()->skipImg());
  touch(eng::TouchPhase::began, {skip.x - 200, skip.y});
  touch(eng::TouchPhase::moved, skip);
  touch(eng::TouchPhase::moved, {skip.x + 200, skip.y});
  touch(eng::TouchPhase::ended, {skip.x + 200, skip.y});
  EXPECT_TRUE(game().skip);
  // Skip has been noted but not acted on; the offer stays until the tick below.
  EXPECT_FALSE(towPanel()->isReleased());
  EXPECT_EQ(below.size(), 4U);
  app().tick();
  EXPECT_TRUE(game().tow_panel->isReleased());
  EXPECT_EQ(game().curState, RunState::showScorePanel);
  EXPECT_FALSE(game().skip);
  // The first tick closes the offer and changes the state, and the second builds the score panel
  // from that state.
  app().tick();
  EXPECT_TRUE(scorePanel());
  EXPECT_EQ(savedRecord().towTruckCount, 1);
}

TEST_F(TowOffer, SkipMeetingTheTimeOutInOneFrameClosesItOnce) {
  openTowOffer();
  // Stops 1 ms short of the time-out, so the tick(1) below finds the skip flag set and the time
  // used up together.
  app().tick(2999);
  EXPECT_FALSE(towPanel()->isReleased());
  const eng::Vec2 skip = centreOf(*towPanel()->skipImg());
  touch(eng::TouchPhase::began, skip);
  touch(eng::TouchPhase::ended, skip);
  app().tick(1);
  EXPECT_TRUE(game().tow_panel->isReleased());
  // Extra frames give a second closing the chance to show itself as another counted game or
  // another score panel.
  for (int i = 0; i < 5; ++i) app().tick();
  EXPECT_EQ(savedRecord().totalGames, 1);
  int scorePanels = 0;
  for (const auto& child : app().stage()->children())
    scorePanels += std::dynamic_pointer_cast<DefeatPanel>(child) != nullptr;
  EXPECT_EQ(scorePanels, 1);
}

// Skip left set by an offer would close every later offer at once.
TEST_F(TowOffer, NoSkipOutlivesTheOfferItWasMeantFor) {
  openTowOffer(3);
  // Skip and a touch on the offer between the same two frames: the touch wins.
  const eng::Vec2 skip = centreOf(*towPanel()->skipImg());
  touch(eng::TouchPhase::began, skip);
  touch(eng::TouchPhase::ended, skip);
  touch(eng::TouchPhase::began, centreOf(*towPanel()->towPanelImg()));
  EXPECT_EQ(game().curState, RunState::startTowTruck);
  EXPECT_FALSE(game().skip);
  touch(eng::TouchPhase::ended, {0, 0});
  // Long enough for the tow truck to finish and the run to return to normal, which the next crash
  // needs.
  runFor(12000);
  ASSERT_EQ(game().curState, RunState::normal);

  crash(CrashReason::tree, 200);
  untilCrashEnds();
  runFor(500);
  ASSERT_TRUE(towPanel());
  EXPECT_FALSE(towPanel()->isReleased());
  tap(towPanel()->towPanelImg());
  runFor(12000);

  // A skip set before the offer is built does not reach it either.
  crash(CrashReason::tree, 300);
  runFor(2900);
  // Set while the crash is still playing, before the offer exists. The new offer must still be
  // open 500 ms after the crash ends.
  game().skip = true;
  untilCrashEnds();
  runFor(500);
  ASSERT_TRUE(towPanel());
  EXPECT_FALSE(towPanel()->isReleased());
  // The run began with three tow trucks and two offers were accepted, which leaves one; the offer
  // now open has not spent it.
  EXPECT_EQ(savedRecord().towTruckCount, 1);
}

TEST_F(TowOffer, AnOfferEndedWithTheRunAnswersNothing) {
  openTowOffer();
  const eng::Ref<TowPanel> offer = towPanel();
  game().skip = true;
  game().cleanUp();
  EXPECT_TRUE(offer->isReleased());
  EXPECT_FALSE(game().skip);
  // Runs past the 3000 ms time-out, so a timer that survived cleanUp() would have changed the
  // state or raised the score panel by now.
  runFor(3500);
  EXPECT_EQ(game().curState, RunState::waiting);
  EXPECT_FALSE(game().def_panel);
}

using TowOfferOnScreen = PanelOnScreen;

TEST_P(TowOfferOnScreen, TheOfferSitsLowWithSkipAtTheBottomAndTheBarShows) {
  openTowOffer();
  // Leaves half of the bar, which the pixel checks below rely on.
  app().tick(1500);
  const eng::Bounds screen = screenBounds();
  const eng::Bounds offer = towPanel()->towPanelImg()->contentBounds();
  const eng::Bounds skip = towPanel()->skipImg()->contentBounds();
  EXPECT_NEAR(offer.centerX(), 320, 1e-6);
  EXPECT_GT(offer.yMin, 480);
  EXPECT_NEAR(skip.centerX(), 320, 1e-6);
  EXPECT_GT(skip.yMin, offer.yMax);
  EXPECT_LE(skip.yMax, screen.yMax);
  EXPECT_GT(skip.yMax, screen.yMax - 100);

  const auto shot = screenshot(shotName("tow_offer"));
  ASSERT_TRUE(shot->loaded());
  // A point on the half of the bar that is left, and one where it has gone.
  const double scale = shot->width() / screen.width();
  const eng::Bounds bar = towPanel()->truck_timer()->contentBounds();
  auto pixel = [&](double x, double y) {
    // Turns content coordinates into pixels: take off the visible area's corner, then multiply by
    // pixels per unit. One scale serves both axes.
    return shot->at(static_cast<int>((x - screen.xMin) * scale), static_cast<int>((y - screen.yMin) * scale));
  };
  const eng::Color left = pixel(bar.xMin + 60, bar.centerY());
  // The bar has 120 units left of 240, so 60 is the middle of what remains and 180 the middle of
  // what has gone.
  const eng::Color gone = pixel(bar.xMin + 180, bar.centerY());
  EXPECT_GT(left.r, 200);
  EXPECT_GT(left.g, 150);
  EXPECT_LT(left.b, 120);
  EXPECT_LT(gone.r + gone.g, left.r + left.g - 100);
}

INSTANTIATE_TEST_SUITE_P(Screens, TowOfferOnScreen, ::testing::ValuesIn(kScreens), screenName);

}  // namespace
}  // namespace rw::test

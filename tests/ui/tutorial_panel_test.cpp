/*
 * Exercises the three-page help overlay with strokes, taps on its dots and taps on its pages. Each
 * test opens it from the title and follows three things: the current page, the pages seen so far
 * and the x of the strip that holds them. The page number and the seen list change as soon as the
 * finger lifts, but the strip slides, so its resting place is checked after settle().
 */
#include <gtest/gtest.h>

#include <array>

#include "src/ui/tutorial_panel.hpp"
#include "ui/menu_fixture.hpp"

namespace rw::test {
namespace {

class TutorialApp : public MenuApp {
 protected:
  // Launches the app itself, so a test that wants another window size has to set it first. Callers
  // assert the result before using it.
  eng::Ref<TutorialPanel> openHelp() {
    launch();
    tapImage("art/ui/ui_main/help.png");
    return title()->tutorial_panel();
  }
  double stripX(const TutorialPanel& panel) { return panel.scrollContainer()->x(); }
  // Lets the slide of a page change run to its end.
  void settle() { runFor(TutorialPanel::kSlideMs + eng::kFrameMs); }
};

using Seen = std::array<int, TutorialPanel::numTutorialPanels>;

TEST_F(TutorialApp, OnlyATapAfterEveryPageWasSeenClosesIt) {
  const eng::Ref<TutorialPanel> panel = openHelp();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->viewedPanels(), (Seen{1, 0, 0}));
  EXPECT_TRUE(panel->buttons()[0]->isSelected());
  tapThePage();
  EXPECT_FALSE(panel->isReleased());

  // The third dot jumps straight to the last page; the second is still unseen.
  tapOn(*panel->buttons()[2]);
  EXPECT_EQ(panel->curTutorialPanel(), 3);
  EXPECT_EQ(panel->viewedPanels(), (Seen{1, 0, 1}));
  EXPECT_FALSE(panel->buttons()[0]->isSelected());
  EXPECT_TRUE(panel->buttons()[2]->isSelected());
  settle();
  // The strip moves left as pages advance, so the last page rests at the smallest x, minX().
  EXPECT_DOUBLE_EQ(stripX(*panel), panel->minX());
  tapThePage();
  EXPECT_FALSE(panel->isReleased());

  tapOn(*panel->buttons()[1]);
  settle();
  EXPECT_EQ(panel->viewedPanels(), (Seen{1, 1, 1}));
  EXPECT_DOUBLE_EQ(stripX(*panel), panel->restingX(2));
  // Counted just before the closing tap; the drop by one shows that the panel takes its own frame
  // listener away when released.
  const std::size_t listeners = app().frameListeners().count();
  tapThePage();
  EXPECT_TRUE(panel->isReleased());
  EXPECT_FALSE(context().appState.helpMe);
  EXPECT_EQ(app().frameListeners().count(), listeners - 1);
}

TEST_F(TutorialApp, SwipesTurnOnePageAtATimeAndStopAtTheEnds) {
  const eng::Ref<TutorialPanel> panel = openHelp();
  ASSERT_TRUE(panel);
  // A full-length swipe with no earlier page to go to: the strip must come back to 0.
  stroke({{200, 480}, {400, 480}, {520, 480}});  // rightwards on the first page
  settle();
  EXPECT_EQ(panel->curTutorialPanel(), 1);
  EXPECT_DOUBLE_EQ(stripX(*panel), 0);

  for (int page = 2; page <= 3; ++page) {
    swipeToNextPage();
    EXPECT_EQ(panel->curTutorialPanel(), page);
    EXPECT_DOUBLE_EQ(stripX(*panel), panel->restingX(page));
    EXPECT_TRUE(panel->buttons()[static_cast<std::size_t>(page - 1)]->isSelected());
  }
  swipeToNextPage();  // leftwards on the last page
  EXPECT_EQ(panel->curTutorialPanel(), 3);
  EXPECT_DOUBLE_EQ(stripX(*panel), panel->minX());

  stroke({{200, 480}, {400, 480}, {520, 480}});
  settle();
  EXPECT_EQ(panel->curTutorialPanel(), 2);
  EXPECT_DOUBLE_EQ(stripX(*panel), panel->restingX(2));
  EXPECT_TRUE(panel->buttons()[1]->isSelected());
}

TEST_F(TutorialApp, ASwipeIsTheDistanceTravelledAndItsWayTheSignOfTheReleaseAcross) {
  struct Case {
    const char* what;
    std::vector<eng::Vec2> path;
    int page;
  };
  // In the first case the finger travels about 170 units, nearly all downwards, and ends 1 left of
  // its start, so the page turns. In the second it goes 180 right and 181 back: 361 travelled, 1
  // to the left, page 2. The third is its mirror image and ends 1 to the right, which asks for the
  // page before the first, so page 1 stays.
  const Case cases[] = {
      {"mostly down, let go a little left", {{320, 300}, {318, 400}, {319, 470}}, 2},
      {"far right, back to just left of the start", {{300, 480}, {480, 480}, {299, 480}}, 2},
      {"far left, back to just right of it", {{300, 480}, {120, 480}, {301, 480}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Ends the previous case's app so that each case opens a fresh panel on page 1. It also runs
    // before the first launch, so it has to cope with nothing being open.
    TearDown();
    const eng::Ref<TutorialPanel> panel = openHelp();
    ASSERT_TRUE(panel);
    stroke(c.path);
    settle();
    EXPECT_EQ(panel->curTutorialPanel(), c.page);
    EXPECT_DOUBLE_EQ(stripX(*panel), panel->restingX(c.page));
  }
}

TEST_F(TutorialApp, AMoveBetweenTenAndOneHundredFiftySlidesBackAndDoesNotClose) {
  const eng::Ref<TutorialPanel> panel = openHelp();
  ASSERT_TRUE(panel);
  swipeToNextPage();
  swipeToNextPage();
  swipeToNextPage();                 // all seen, resting on the last page
  stroke({{320, 480}, {380, 480}});  // the strip follows, then slides back
  EXPECT_GT(stripX(*panel), panel->minX());
  // Strictly less than the 60 units dragged, because the slide back has begun by the time stroke()
  // returns.
  EXPECT_LT(stripX(*panel), panel->minX() + 60);
  settle();
  EXPECT_DOUBLE_EQ(stripX(*panel), panel->minX());
  EXPECT_FALSE(panel->isReleased());
  EXPECT_EQ(panel->curTutorialPanel(), 3);
}

TEST_F(TutorialApp, OnlyATouchThatBeganOnThePagesCanCloseIt) {
  const eng::Ref<TutorialPanel> panel = openHelp();
  ASSERT_TRUE(panel);
  tapThePage();  // too early to close
  tapOn(*panel->buttons()[1]);
  tapOn(*panel->buttons()[2]);
  ASSERT_EQ(panel->viewedPanels(), (Seen{1, 1, 1}));
  settle();
  // Below the pages (on the cover only), then a few units up onto the last one.
  const double pageBottom = panel->scrollContainer()->contentBounds().yMax;
  // The finger moves just 8 units, short enough for a tap, and all pages are seen. Where the touch
  // began is the one thing left that can keep the panel open.
  stroke({{200, pageBottom + 4}, {200, pageBottom - 4}});
  EXPECT_FALSE(panel->isReleased());
}

TEST_F(TutorialApp, TheArrowShowsFromTheLastPageOn) {
  const eng::Ref<TutorialPanel> panel = openHelp();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->tutorialArrow());
  swipeToNextPage();
  EXPECT_FALSE(panel->tutorialArrow()->isVisible());
  swipeToNextPage();
  EXPECT_TRUE(panel->tutorialArrow()->isVisible());
  stroke({{200, 480}, {520, 480}});
  settle();
  EXPECT_EQ(panel->curTutorialPanel(), 2);
  // Still shown after going back to page 2, where it was hidden on the way forward: reaching the
  // last page once is what counts.
  EXPECT_TRUE(panel->tutorialArrow()->isVisible());
}

TEST_F(TutorialApp, OnATallPhoneTheCoverStillTakesEveryTouchAroundThePages) {
  window = {1080, 2340};
  const eng::Ref<TutorialPanel> panel = openHelp();
  ASSERT_TRUE(panel);
  int reachedTheApp = 0;
  // Counts what gets past the overlay. Returning false leaves the events unclaimed, so the
  // listener does not disturb what it measures.
  input().touch().addAppListener([&](const eng::TouchEvent&) {
    ++reachedTheApp;
    return false;
  });
  const eng::Screen& screen = app().display().screen();
  const double top = screen.screenOriginY();
  const double bottom = top + screen.visibleHeight();
  for (const eng::Vec2 at : {eng::Vec2{320, top + 5}, eng::Vec2{320, bottom - 5}, eng::Vec2{5, bottom - 60}}) {
    tapAt(at);
  }
  EXPECT_EQ(reachedTheApp, 0);
  // The console has not been read since launch, so a menu button pressed through the cover would
  // have added a line here.
  EXPECT_EQ(console(), "Game is running.\n");
}

TEST_F(TutorialApp, ItStaysInFrontOfWhateverIsBuiltLater) {
  const eng::Ref<TutorialPanel> panel = openHelp();
  ASSERT_TRUE(panel);
  app().display().newRect(0, 0, 10, 10);
  // A new object joins the stage at the end, which is the front. The panel takes that place back
  // during a frame, hence the tick before looking.
  app().tick();
  EXPECT_EQ(app().stage()->children().back(), panel);
}

}  // namespace
}  // namespace rw::test

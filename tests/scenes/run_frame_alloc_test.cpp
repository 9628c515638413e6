// Counts C++ allocations and every malloc-family call in this test binary.
// Once a run is built, its frames (update and draw) allocate nothing while it
// is played: corners taken, coins picked up, hints shown, the distance and
// coin counts changing and the rain gauge filling with each brake. Headless,
// not even the C libraries under the engine (SDL, the font renderer) allocate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/road_driver.hpp"
#include "support/counting_malloc.hpp"
#include "support/counting_new.hpp"
#include "support/scripted_roads.hpp"
#include "ui/panel_app_support.hpp"

namespace rw::test {
namespace {

constexpr int kFrames = 900;
constexpr int kBrakeEvery = 200;

class RunFrameAllocations : public PanelApp {
 protected:
  // Drawn every frame, as in a window.
  RunFrameAllocations() { decodesAhead = true; }

  struct Counts {
    long news = 0;
    long tickMallocs = 0;
  };
  // The driver is the player, not the game: only the frame is counted.
  void frame(RoadDriver& driver, Counts& counts) {
    driver.step(game());
    const long before = test_support::allocations.load();
    const long mallocsBefore = test_support::mallocCalls.load();
    app().tick();
    counts.tickMallocs += test_support::mallocCalls.load() - mallocsBefore;
    app().display().render();
    counts.news += test_support::allocations.load() - before;
  }
  void brake() {
    touch(eng::TouchPhase::began, {320, 300}, 9);
    touch(eng::TouchPhase::moved, {320, 500}, 9);
    touch(eng::TouchPhase::ended, {320, 700}, 9);
  }
};

TEST_F(RunFrameAllocations, ARunPlayedOnAllocatesNothingAFrame) {
  launchWith(playedRecord());
  // Two right turns, and straights of the third layout before, between and after
  // them: coins across the middle of the road, a fallen tree to pass (its hint shows).
  context().random = test_support::scripted({1, 3, 6, 1, 3, 1, 3, 6, 3});
  driveRun();
  // The headless sound backend's record of calls is the test's, not the game's.
  audio().setRecording(false);
  RoadDriver driver(app(), input());
  // A first drawn frame: whatever a text first makes when it is first painted.
  Counts first;
  frame(driver, first);

  const GameObject& car = *game().player;
  const std::string feetBefore = car.state.player.statsDistance->text();
  const double coinsBefore = car.num_coins.value_or(0);
  const double gaugeBefore = car.waveIndicatorFill->yScale();
  const std::vector<std::string> hintsBefore = game().message_widget->messagesDisplayed();
  Counts counts;
  for (int f = 1; f <= kFrames; ++f) {
    if (f % kBrakeEvery == 0) brake();
    frame(driver, counts);
  }

  // What the frames were: a run still under way that did all of that.
  ASSERT_FALSE(car.gameover) << "crashed at " << car.totalFeetTraveled << " ft";
  EXPECT_EQ(game().curState, RunState::normal);
  EXPECT_GE(driver.swipes(), 1);
  EXPECT_GT(car.num_coins.value_or(0), coinsBefore);
  EXPECT_NE(car.state.player.statsDistance->text(), feetBefore);
  EXPECT_GT(car.waveIndicatorFill->yScale(), gaugeBefore);
  EXPECT_NE(game().message_widget->messagesDisplayed(), hintsBefore);
  EXPECT_EQ(counts.news, 0);
  EXPECT_EQ(counts.tickMallocs, 0) << "malloc-family calls in " << kFrames << " headless frames";
}

}  // namespace
}  // namespace rw::test

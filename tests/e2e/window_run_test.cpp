// A run in a real window, played with the desktop's keys and mouse: steering, braking, a
// corner, the crash and the score panel, the pause that minimising and Escape bring, and
// resizes in the middle of a run.

#include <algorithm>
#include <optional>
#include <string>

#include "e2e/window_screens.hpp"
#include "support/scripted_roads.hpp"

namespace {

using e2e::GameWindow;
using e2e::Letterbox;
using e2e::occurrences;
using e2e::Png;

constexpr char kRunStarted[] = "SIM ANALYTICS: \tGame Started\n";
constexpr char kTurnArea[] = "Turn area enabled\n";
constexpr char kBarrierCrash[] = "SIM ANALYTICS: \tCrashed: Failed to Turn\n";

class RunWindow : public GameWindow {
 protected:
  // Starts the game past the tutorial on that road, in a window of this size, and
  // starts a run from the title.
  void startRun(const test_support::Road& road, const Letterbox& box) {
    startFrom(e2e::kPlayedRecord);
    ASSERT_TRUE(startGame({"--draws", test_support::drawsList(road)})) << err();
    const Letterbox first{640, 960};
    ASSERT_TRUE(shows(first, title(first), "title"));
    if (box.width != first.width || box.height != first.height) {
      xdotool("windowsize --sync WINDOW " + std::to_string(box.width) + " " + std::to_string(box.height));
    }
    click(box, e2e::kPlayX, e2e::kPlayY);
    ASSERT_TRUE(showsUntil([&](const Png& shot) { return e2e::runUnderWay(shot, box); }, "run_under_way")) << out();
    ASSERT_EQ(occurrences(out(), kRunStarted), 1U) << out();
    xdotool("windowactivate --sync WINDOW");
  }

  // Holds a key until the car has moved at least `units` the way `sign` says; false when it
  // does not.
  bool steer(const Letterbox& box, const std::string& key, int sign, double units) {
    std::optional<double> from;
    showsUntil([&](const Png& shot) { return (from = e2e::carX(shot, box)).has_value(); }, "steer_" + key + "_before");
    if (!from) return false;
    xdotool("keydown " + key);
    const bool moved = showsUntil(
        [&](const Png& shot) {
          const std::optional<double> to = e2e::carX(shot, box);
          return to && (*to - *from) * sign >= units;
        },
        "steer_" + key);
    xdotool("keyup " + key);
    return moved;
  }

  // Brakes with `press` (repeated while the car is not ready to brake yet) until the rain
  // gauge's water has risen by one brake's worth; false when it does not.
  bool brake(const Letterbox& box, const std::function<void()>& press, const std::string& step) {
    int before = 0;
    showsUntil([&](const Png& shot) { return (before = e2e::gaugeWater(shot, box)) > 0; }, step + "_before");
    EXPECT_GT(before, 0) << step << ": no water found in the gauge";
    return showsUntil(
        [&](const Png& shot) {
          if (e2e::gaugeWater(shot, box) >= before + kBrakeRise) return true;
          press();
          return false;
        },
        step);
  }

  // One brake raises the water 25 units; the splash above it blurs its edge by a few.
  static constexpr int kBrakeRise = 15;
};

// The first corner seven tiles in (some seven seconds of driving, room for the steering on a
// busy machine), turning right, and a second three tiles after it; wherever the car stands
// across the road, nothing ends the run on the way to either.
const test_support::Road& kCornerRoad = test_support::kTwoCornerRoad;

TEST_F(RunWindow, ARunSteeredWithTheKeysTakesACornerWithADragCrashesAndItsScorePanelLeadsBackToTheTitle) {
  // Bars left and right: the swipes and clicks go through the letterbox, and the score
  // panel's MENU stands in the bar.
  const Letterbox box{800, 900};
  const Png& scorePanel = headless("score", "--window 800x900 --seconds 21 " + test_support::drawsFlag(kCornerRoad),
                                   e2e::kPlayedRecord, "at 300 tapimg art/ui/ui_main/play.png\n");
  const Png& titleAgain = title(box);
  startRun(kCornerRoad, box);

  // Right or D tilts right, Left or A left. Each the other way from the last, so a
  // press held long on a busy machine never leaves the car against the side it
  // must move towards next.
  struct Tilt {
    const char* key;
    int sign;
  };
  for (const Tilt t : {Tilt{"Right", 1}, Tilt{"Left", -1}, Tilt{"d", 1}, Tilt{"a", -1}}) {
    SCOPED_TRACE(t.key);
    EXPECT_TRUE(steer(box, t.key, t.sign, 20));
  }

  // A sideways drag inside the striped zone takes the corner: the world turns right (the
  // console tells its new rotation and the side), and the car drives on to the next corner.
  ASSERT_TRUE(e2e::waitUntil([&] { return out().find(kTurnArea) != std::string::npos; })) << out();
  drag(box, 200, 480, 520, 480);
  EXPECT_TRUE(showsUntil([&](const Png&) { return out().find("RIGHT\n") != std::string::npos; }, "corner")) << out();
  // A downward drag brakes.
  EXPECT_TRUE(brake(
      box, [&] { drag(box, 320, 300, 320, 600); }, "brake_drag"));

  ASSERT_TRUE(showsUntil([&](const Png&) { return out().find(kBarrierCrash) != std::string::npos; }, "crash")) << out();
  const std::string console = out();
  EXPECT_EQ(occurrences(console, kTurnArea), 2U) << console;
  // The barrier hit is one of the second corner's (the second set of sensors).
  const auto collided = console.find("Collided with genericTurnBarrier");
  ASSERT_NE(collided, std::string::npos) << console;
  EXPECT_EQ(console.substr(console.find('\n', collided) - 2, 3), "_2\n") << console;
  EXPECT_LT(console.find("RIGHT\n"), console.rfind(kTurnArea)) << console;

  // The score panel, as the headless game draws it after a barrier, DRIVE AGAIN green; MENU,
  // at the window's bottom-left corner in the bar, leads back to the title.
  EXPECT_TRUE(shows(box, scorePanel, "score_panel"));
  EXPECT_TRUE(showsUntil([&](const Png& shot) { return e2e::greenButtonAt(shot, box, 90, 745); }, "drive_again"));
  click(box, box.left() + 60, box.bottom() - 45);
  EXPECT_TRUE(shows(box, titleAgain, "title_again"));
  EXPECT_EQ(occurrences(out(), kRunStarted), 1U);
  EXPECT_FALSE(game().waitExit(e2e::milliseconds(0))) << err();
}

// No corner and nothing on the road that ends the run.
const test_support::Road& kLongRoad = test_support::kStraightRoad;

TEST_F(RunWindow, TheBrakeKeysFillTheGaugeAndMinimisingPausesTheRunWhichEscapeThenToggles) {
  const Letterbox box{640, 960};
  startRun(kLongRoad, box);

  // Space, Down and S each brake once: a swipe down.
  for (const char* key : {"space", "Down", "s"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(brake(
        box, [&] { xdotool(std::string("key ") + key); }, std::string("brake_") + key));
  }
  EXPECT_EQ(out().find("Crashed"), std::string::npos) << out();

  // Minimised, the run pauses with its panel up; restored, it stays paused.
  xdotool("windowminimize --sync WINDOW");
  EXPECT_TRUE(e2e::waitUntil([&] { return windowProperty("WM_STATE").find("Iconic") != std::string::npos; }));
  xdotool("windowactivate --sync WINDOW");
  EXPECT_TRUE(showsUntil([&](const Png& shot) { return e2e::pausePanelShown(shot, box); }, "suspended"));
  // Half a second more at driving speed would change the distance shown.
  std::this_thread::sleep_for(e2e::milliseconds(500));
  const Png paused = shotNow("paused");
  std::this_thread::sleep_for(e2e::milliseconds(500));
  const Png stillPaused = shotNow("still_paused");
  EXPECT_TRUE(e2e::pausePanelShown(stillPaused, box));
  EXPECT_FALSE(e2e::distanceChanged(paused, stillPaused, box));

  // From now on Escape toggles the pause: the panel goes and the distance counts again, then
  // the panel is back. The game does not quit.
  xdotool("key Escape");
  EXPECT_TRUE(showsUntil([&](const Png& shot) { return !e2e::pausePanelShown(shot, box); }, "back_resumes"));
  const Png resumed = shotNow("resumed");
  EXPECT_TRUE(showsUntil([&](const Png& shot) { return e2e::distanceChanged(resumed, shot, box); }, "driving_again"));
  xdotool("key Escape");
  EXPECT_TRUE(showsUntil([&](const Png& shot) { return e2e::pausePanelShown(shot, box); }, "back_pauses"));
  EXPECT_FALSE(game().waitExit(e2e::milliseconds(300))) << err();
  EXPECT_EQ(out().find("Crashed"), std::string::npos) << out();
}

// Laid out in a window with bars beside it, the run hangs its heads-up display at the window's
// edges. Made the content's shape and then narrower still, the run takes the whole window each
// time: the world at the window's own scale, the heads-up display and the pause panel laid out
// again at its edges, where they answer clicks. The score panel and the run DRIVE AGAIN builds
// next keep that layout.
TEST_F(RunWindow, AResizedRunLaysItselfOutAgainInTheWholeWindowAndTheNextRunKeepsThatLayout) {
  const Letterbox wide{800, 900};
  startRun(kCornerRoad, wide);
  ASSERT_TRUE(showsUntil([&](const Png& shot) { return e2e::gaugeWater(shot, wide) > 0; }, "gauge_wide"));

  // The car stands at its own place on the window's scale, the gauge and pause button in its corners.
  auto laidOutIn = [](const Letterbox& box) {
    return [box](const Png& shot) {
      return shot.width() == box.width && shot.height() == box.height && e2e::gaugeWater(shot, box) > 0 &&
             e2e::runUnderWay(shot, box) && e2e::carX(shot, box).has_value();
    };
  };
  const Letterbox narrow{640, 960};
  xdotool("windowsize --sync WINDOW 640 960");
  EXPECT_TRUE(showsUntil(laidOutIn(narrow), "narrow"));
  click(narrow, narrow.left() + 40, narrow.top() + 40);
  EXPECT_TRUE(showsUntil([&](const Png& shot) { return e2e::pausePanelShown(shot, narrow); }, "paused_narrow"));

  const Letterbox narrower{480, 960};
  xdotool("windowsize --sync WINDOW 480 960");
  EXPECT_TRUE(showsUntil(
      [&](const Png& shot) { return shot.width() == narrower.width && e2e::pausePanelShown(shot, narrower); },
      "paused_narrower"));
  // The cover darkens the window to its top edge: nothing there shows bright.
  const Png paused = shotNow("paused_cover");
  for (double x = narrower.left() + 2; x < narrower.right() - 2; x += 8) {
    const e2e::Rgba c = e2e::pixelAt(paused, narrower, x, narrower.top() + 3);
    EXPECT_LT(std::max({c.r, c.g, c.b}), 170) << "undimmed at x " << x;
  }
  // RESUME, at the bottom of the window as it is now.
  click(narrower, 320, narrower.bottom() - 40);
  EXPECT_TRUE(showsUntil([&](const Png& shot) { return !e2e::pausePanelShown(shot, narrower); }, "resumed"));

  // Nobody takes the first corner: its barrier ends the run, and the score panel fills the window.
  ASSERT_TRUE(e2e::waitUntil([&] { return out().find(kBarrierCrash) != std::string::npos; }, e2e::milliseconds(30000)))
      << out();
  const auto driveAgainShown = [&](const Png& shot) { return e2e::greenButtonAt(shot, narrower, 90, 745); };
  ASSERT_TRUE(showsUntil(driveAgainShown, "score_narrower"));
  click(narrower, 320, 750);
  EXPECT_TRUE(showsUntil([&](const Png& shot) { return !driveAgainShown(shot) && laidOutIn(narrower)(shot); },
                         "drive_again_narrower"));
  EXPECT_FALSE(game().waitExit(e2e::milliseconds(0))) << err();
}

}  // namespace

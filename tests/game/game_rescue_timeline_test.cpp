// The two rescues' timeline in the whole game: where the bus or the tow truck
// stands and how dark the fade cover is at moments through each, against the
// sequence's own times (1300 ms in, a fade of 200 + 500 ms, 1100 ms held black,
// 500 ms back, 200 + 1600 ms out), each state change waiting for the next frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/easing.hpp"
#include "support/scripted_roads.hpp"
#include "ui/panel_app_support.hpp"

namespace rw::test {
namespace {

constexpr double kFrame = eng::kFrameMs;
constexpr double kArrive = 1300;
constexpr double kFadeDelay = 200;
constexpr double kFade = 500;
constexpr double kHoldBlack = 1100;
constexpr double kLeaveDelay = 200;
constexpr double kLeave = 1600;
constexpr double kAboveCar = 200;

// What a rescue drives in: its picture's width and how far past the screen's
// left edge it leaves.
struct Vehicle {
  const char* name;
  double width;
  double leavesPast;
  // The bus is removed the moment it has left; the truck stays until the countdown ends.
  bool removedOnLeaving;
};
constexpr Vehicle kBus{"bus", 423, 0, true};
constexpr Vehicle kTowTruck{"tow truck", 312, 50, false};

// The timeline from the frame the rescue starts in, in ms.
struct Timeline {
  double coverBuilt = kArrive + kFrame;
  double fadeStart = coverBuilt + kFadeDelay;
  double black = fadeStart + kFade;
  double clearStart = black + kFrame + kHoldBlack;
  double clear = clearStart + kFade;
  double leaveStart = clear + kFrame + kLeaveDelay;
  double gone = leaveStart + kLeave;
};
constexpr Timeline kTimeline;

// Off the visible screen's edges: originX is its left edge, 0 or less on a wide screen.
double startX(const Vehicle& v, double originX) { return eng::kContentWidth - originX + v.width / 2; }
double awayX(const Vehicle& v, double originX) { return originX - v.width / 2 - v.leavesPast; }

double vehicleX(const Vehicle& v, double originX, double t) {
  const double middle = eng::kContentWidth / 2;
  const double start = startX(v, originX);
  const double away = awayX(v, originX);
  if (t < kArrive) return start + (middle - start) * eng::ease(eng::Easing::outExpo, t / kArrive);
  if (t < kTimeline.leaveStart) return middle;
  if (t < kTimeline.gone) {
    return middle + (away - middle) * eng::ease(eng::Easing::inExpo, (t - kTimeline.leaveStart) / kLeave);
  }
  return away;
}

std::optional<double> coverAlpha(double t) {
  const Timeline& m = kTimeline;
  if (t < m.coverBuilt || t >= m.clear) return std::nullopt;
  if (t < m.fadeStart) return 0;
  if (t < m.black) return (t - m.fadeStart) / kFade;
  if (t < m.clearStart) return 1;
  return 1 - (t - m.clearStart) / kFade;
}

// The moments sampled, each well inside one stretch of the timeline.
struct Moment {
  const char* name;
  double t;
};
const Moment kMoments[] = {
    {"driving in", kArrive / 2},
    {"arrived, not yet fading", kTimeline.coverBuilt + 100},
    {"fading to black", kTimeline.fadeStart + kFade / 2},
    {"held black", kTimeline.clearStart - 100},
    {"fading back", kTimeline.clearStart + kFade / 2},
    {"parked in the clear", kTimeline.leaveStart - 100},
    {"leaving", kTimeline.leaveStart + kLeave / 2},
    {"gone", kTimeline.gone + 100},
};

// Frames fall on whole frame times, so the game may stand a few frames either
// side of the ideal moment: the value must lie within what the timeline gives
// over that span.
constexpr double kSlackFrames = 3;
template <class F>
void expectWithinSpan(double actual, double t, F model, const char* what) {
  double lo = model(t);
  double hi = lo;
  for (double dt = -kSlackFrames * kFrame; dt <= kSlackFrames * kFrame; dt += kFrame / 4) {
    lo = std::min(lo, model(t + dt));
    hi = std::max(hi, model(t + dt));
  }
  EXPECT_GE(actual, lo - 1e-6) << what;
  EXPECT_LE(actual, hi + 1e-6) << what;
}

// The content's own shape, and a landscape window whose screen reaches past the content's sides.
class RescueTimeline : public PanelApp, public ::testing::WithParamInterface<eng::WindowSize> {
 protected:
  RescueTimeline() { window = GetParam(); }

  // Samples the moments from the frame in which `vehicle` first exists.
  void sampleFrom(const Vehicle& v, const eng::Ref<eng::Image>& (*vehicleOf)(Game&)) {
    for (int i = 0; i < 600 && !vehicleOf(game()); ++i) app().tick();
    ASSERT_TRUE(vehicleOf(game())) << v.name << " never came";
    const double t0 = app().clock().now();
    const double carY = game().player->y();
    const double originX = app().display().screen().screenOriginX();
    for (const Moment& m : kMoments) {
      SCOPED_TRACE(std::string(v.name) + ", " + m.name);
      runFor(t0 + m.t - app().clock().now());
      const double t = app().clock().now() - t0;
      const eng::Ref<eng::Image>& vehicle = vehicleOf(game());
      if (t >= kTimeline.gone && v.removedOnLeaving) {
        EXPECT_FALSE(vehicle);
        EXPECT_EQ(game().curState, RunState::normal);
      } else {
        ASSERT_TRUE(vehicle);
        expectWithinSpan(
            vehicle->x(), t, [&](double at) { return vehicleX(v, originX, at); }, "x");
        EXPECT_DOUBLE_EQ(vehicle->y(), carY - kAboveCar);
      }
      const std::optional<double> alpha = coverAlpha(t);
      ASSERT_EQ(game().screenCover != nullptr, alpha.has_value());
      if (alpha)
        expectWithinSpan(
            game().screenCover->alpha(), t, [](double at) { return *coverAlpha(at); }, "alpha");
    }
  }
};

TEST_P(RescueTimeline, ATowTruckDrivesInFadesToBlackHoldsFadesBackAndDrivesOffTheScreen) {
  ASSERT_NO_FATAL_FAILURE(openTowOffer(1));
  tap(towPanel()->towPanelImg());
  sampleFrom(kTowTruck, [](Game& g) -> const eng::Ref<eng::Image>& { return g.towTruck; });
}

TEST_P(RescueTimeline, ABusDrivesInFadesToBlackHoldsFadesBackAndDrivesOffTheScreen) {
  PlayerData record = playedRecord();
  record.busPassCount = 1;
  launchWith(record);
  context().random = test_support::scripted(test_support::kStraightRoad);
  driveRun();
  // The pass fades in while the car drives at its base speed; tapped, the car
  // stops and the bus comes.
  const eng::Ref<eng::Group> pass = game().player->busPassDisplay;
  for (int i = 0; i < 300 && !(pass->isVisible() && pass->alpha() >= 1); ++i) app().tick();
  ASSERT_TRUE(pass->isVisible() && pass->alpha() >= 1);
  tap(pass);
  sampleFrom(kBus, [](Game& g) -> const eng::Ref<eng::Image>& { return g.bus; });
}

INSTANTIATE_TEST_SUITE_P(Windows, RescueTimeline,
                         ::testing::Values(eng::WindowSize{640, 960}, eng::WindowSize{1920, 1080}), screenName);

}  // namespace
}  // namespace rw::test

// On windows of every shape the run's dimmings hold the whole visible screen
// (the crash scrim, which also lies under the tow-truck offer, the pause
// panel's cover and the offer's own background), and its heads-up display
// lies along the visible screen's edges.

#include <gtest/gtest.h>

#include <string>

#include "game/vehicle_run_support.hpp"

namespace rw::test {
namespace {

using RunScreenEdges = VehicleRunTest;

struct Window {
  int w;
  int h;
};

// 3:4 to 9:21 portrait, the content's own shape, and landscape.
constexpr Window kWindows[] = {{768, 1024},  {1536, 2048}, {640, 960},   {720, 1560},
                               {1080, 2340}, {900, 2100},  {1920, 1080}, {1024, 768}};

void expectHolds(const eng::Bounds& cover, const eng::Bounds& visible, const std::string& what) {
  SCOPED_TRACE(what);
  constexpr double kSlack = 1e-6;
  EXPECT_LE(cover.xMin, visible.xMin + kSlack);
  EXPECT_LE(cover.yMin, visible.yMin + kSlack);
  EXPECT_GE(cover.xMax, visible.xMax - kSlack);
  EXPECT_GE(cover.yMax, visible.yMax - kSlack);
}

TEST_F(RunScreenEdges, EveryDimmingHoldsTheVisibleScreen) {
  for (const Window window : kWindows) {
    SCOPED_TRACE(std::to_string(window.w) + "x" + std::to_string(window.h));
    launch(window.w, window.h);
    record().towTruckCount = 1;
    startDriving();
    const eng::Bounds visible = app->display().screen().visibleArea();

    game().pause();
    ASSERT_TRUE(game().pause_panel);
    expectHolds(game().pause_panel->child(0)->contentBounds(), visible, "pause cover");
    game().pause();

    game().gameOver(CrashReason::tree);
    tick();
    ASSERT_TRUE(player().failMessageDisplay->isVisible());
    expectHolds(player().state.player.bg->contentBounds(), visible, "crash scrim");

    ASSERT_TRUE(tickUntil([&] { return game().tow_panel != nullptr; }));
    const auto truckGroup = std::dynamic_pointer_cast<eng::Group>(game().tow_panel->child(0));
    ASSERT_TRUE(truckGroup);
    expectHolds(truckGroup->child(0)->contentBounds(), visible, "tow offer background");
    EXPECT_TRUE(player().failMessageDisplay->isVisible()) << "the scrim dims the screen under the offer";
  }
}

TEST_F(RunScreenEdges, TheHeadsUpDisplayLiesAlongTheEdgesTheWorldIsShownTo) {
  constexpr double kInset = 20;  // the most any part keeps from its edge
  for (const Window window : kWindows) {
    SCOPED_TRACE(std::to_string(window.w) + "x" + std::to_string(window.h));
    launch(window.w, window.h);
    startDriving();
    const eng::Bounds visible = app->display().screen().visibleArea();
    const struct {
      const char* name;
      eng::Bounds bounds;
      bool left;
    } parts[] = {
        {"pause button", game().pause_btn->contentBounds(), true},
        {"mascot", game().message_widget->mascotImg()->contentBounds(), true},
        {"rain gauge", player().waveIndicatorDisplay->contentBounds(), true},
        {"distance and coins", player().state.player.statsTrackerDisplay->contentBounds(), false},
    };
    for (const auto& part : parts) {
      SCOPED_TRACE(part.name);
      const double gap = part.left ? part.bounds.xMin - visible.xMin : visible.xMax - part.bounds.xMax;
      EXPECT_GE(gap, -1e-6);
      EXPECT_LE(gap, kInset);
    }
    EXPECT_NEAR(game().pause_btn->contentBounds().yMin, visible.yMin, 1e-6);
  }
}

}  // namespace
}  // namespace rw::test

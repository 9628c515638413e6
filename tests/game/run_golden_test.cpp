// The run's covered screens as they should look, each on a window of another
// shape: the pause panel, the crash picture over its scrim, the tow-truck
// offer, and a two-line hint in the heads-up display. The car stands on bare
// sand (no road), so only the run's own art is in the pictures.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/vehicle_run_support.hpp"
#include "src/game/road_obstacle_manager.hpp"
#include "support/golden.hpp"

namespace rw::test {
namespace {

using RunGolden = VehicleRunTest;

struct Screen {
  const char* name;
  int w;
  int h;
  std::function<void()> show;
};

TEST_F(RunGolden, CoveredScreensLookAsTheirGoldenPictures) {
  const Screen screens[] = {
      {"pause", 720, 1560,
       [this] {
         game().pause();
         ticks(2);
       }},
      {"crash", 1920, 1080,
       [this] {
         game().gameOver(CrashReason::tree);
         ticks(30);
       }},
      {"tow_offer", 1080, 2340,
       [this] {
         record().towTruckCount = 1;
         game().gameOver(CrashReason::tree);
         tickUntil([&] { return game().tow_panel != nullptr; });
         ticks(30);
       }},
      {"hint", 1536, 2048,
       [this] {
         ticks(400);
         game().message = RoadObstacleManager::kTreeHint;
         ticks(45);
       }},
  };
  for (const Screen& screen : screens) {
    const std::string name = std::string(screen.name) + "_" + std::to_string(screen.w) + "x" + std::to_string(screen.h);
    SCOPED_TRACE(name);
    launch(screen.w, screen.h);
    startDriving();
    screen.show();
    test_support::expectLooksAsGolden(*app, "tests/game/golden/" + name + ".png");
  }
}

}  // namespace
}  // namespace rw::test

// A long stretch of random play on the virtual clock: taps, swipes, tilt,
// suspend and resume, the back key, and the buttons that lead on to the next
// run, with the screen drawn now and then. The road's pools keep every tile,
// corner set, obstacle and picture, and neither the stage nor the heap grows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game/obstacle_pools.hpp"
#include "src/game/behavior/fd_roadway.hpp"
#include "support/heap_watch.hpp"
#include "ui/panel_app_support.hpp"

namespace rw::test {
namespace {

using test_support::heapInUse;
using test_support::staysFlat;
using test_support::windowPeaks;

// Simulated minutes of play; RAINWAY_SOAK_MINUTES sets another length. The
// sanitizers' build plays the full hour, in about three minutes; the release
// build, whose heap glibc counts, plays the first ten minutes of it too.
#if defined(RAINWAY_ADDRESS_SANITIZER)
constexpr double kDefaultMinutes = 60;
#else
constexpr double kDefaultMinutes = 10;
#endif

double soakMinutes() {
  const char* set = std::getenv("RAINWAY_SOAK_MINUTES");
  return set ? std::atof(set) : kDefaultMinutes;
}

// Soak time between readings of the pools, the stage and the heap.
constexpr double kReadingMs = 10000;
// One frame in this many, at random, is drawn: a drawing in software costs as
// much as twenty or thirty frames of play.
constexpr int kDrawOneIn = 180;
// The soak's length in windows: a leak shows as the last window's peak
// topping every earlier one. Over an hour a run starts every seven seconds or
// so, and the heap's peaks stay within a megabyte of each other.
constexpr std::size_t kWindows = 4;
constexpr std::size_t kHeapSlack = 2 * 1024 * 1024;
constexpr std::size_t kStageSlack = 20;

// What leads on from where random play gets stuck: the title's PLAY, the
// score panel's DRIVE AGAIN or MENU, the shop's PLAY, a tow truck's offer.
const std::vector<std::string> kOnward = {"art/ui/ui_main/play.png", "art/ui/ui_score/drive_again.png",
                                          "art/ui/ui_score/menu.png", "art/ui/Tow_Panel.png",
                                          "art/ui/ui_objectives/back.png"};

std::size_t countObjects(const eng::Ref<eng::DisplayObject>& root) {
  std::size_t n = 1;
  if (const auto* group = dynamic_cast<const eng::Group*>(root.get())) {
    for (const auto& child : group->children()) n += countObjects(child);
  }
  return n;
}

class Soak : public PanelApp {
 protected:
  std::mt19937 random{20270101};

  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
  eng::Vec2 anywhere() { return {uniform(0, eng::kContentWidth), uniform(0, eng::kContentHeight)}; }

  // One random thing a player might do.
  void act() {
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0:
      case 1: {
        const eng::Vec2 at = anywhere();
        touch(eng::TouchPhase::began, at);
        touch(eng::TouchPhase::ended, at);
        break;
      }
      case 2:
      case 3:
      case 4: {
        const eng::Vec2 from = anywhere();
        const eng::Vec2 to{from.x + uniform(-400, 400), from.y + uniform(-400, 400)};
        touch(eng::TouchPhase::began, from);
        touch(eng::TouchPhase::moved, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        touch(eng::TouchPhase::ended, to);
        break;
      }
      case 5: input().tilt().setRotationRate(uniform(-1, 1)); break;
      case 6: input().tilt().setGravity(uniform(-1, 1)); break;
      case 7:
        notice(eng::SystemNotice::suspend);
        notice(eng::SystemNotice::resume);
        break;
      case 8: pressBack(); break;
      default:
        for (const std::string& path : kOnward) {
          if (const eng::Ref<eng::Image> button = shownImage(app().stage(), path)) {
            tap(button);
            break;
          }
        }
        break;
    }
  }

  // Every tile of the pool is free or on the road, every corner set is free
  // or lent to a corner on the road, and every obstacle and picture is free or
  // lent to one tile.
  void expectPoolsWhole() {
    if (!game().runObjectsExist() || !game().roadway) return;
    auto* road = context().objBhvrMap.library<FdRoadwayLibrary>(FdRoadwayLibrary::kType);
    ASSERT_TRUE(road);
    const RoadTileManager& pool = road->tileManager();
    const auto& placed = game().roadway->state.fd_roadway.objects;
    for (const TileTypeInfo& info : tileTypes()) {
      const auto onRoad = std::count_if(placed.begin(), placed.end(), [&](const eng::Ref<GameObject>& tile) {
        return tile->tileType && tileTypeNamed(*tile->tileType) == info.type;
      });
      EXPECT_EQ(pool.freeTiles(info.type).size() + std::size_t(onRoad), std::size_t(info.count)) << info.name;
    }
    const auto lent = std::count_if(placed.begin(), placed.end(), [](const eng::Ref<GameObject>& tile) {
      return tile->state.roadBehavior.turnElementSet.has_value();
    });
    EXPECT_EQ(pool.turnElementSets().size() + std::size_t(lent), std::size_t(RoadTileManager::kTurnElementSets));
    auto* obstacles = context().objBhvrMap.library<ObstaclesLibrary>(ObstaclesLibrary::kType);
    ASSERT_TRUE(obstacles);
    expectObstaclePoolsWhole(game(), *obstacles, "at frame " + std::to_string(app().frameCount()));
  }
};

TEST_F(Soak, RandomPlayKeepsThePoolsWholeAndTheStageAndHeapFromGrowing) {
  launchWith(playedRecord());
  const double length = soakMinutes() * 60000;
  // The app's clock starts again at each launch; the soak's goes on.
  double before = 0;
  const auto soakTime = [&] { return before + app().clock().now(); };
  std::vector<std::size_t> stage;
  std::vector<std::size_t> heap;
  stage.reserve(static_cast<std::size_t>(length / kReadingMs) + 1);
  heap.reserve(stage.capacity());
  int runs = 0;
  bool wasRunning = false;
  double nextAct = 0;
  double nextReading = kReadingMs;
  while (soakTime() < length && !HasFailure()) {
    if (soakTime() >= nextAct) {
      act();
      nextAct = soakTime() + uniform(50, 600);
    }
    app().tick();
    if (std::uniform_int_distribution<int>(1, kDrawOneIn)(random) == 1) app().display().render();
    // Quitting is the platform's business; the soak goes on at the title.
    if (app().isQuitting()) {
      before = soakTime();
      TearDown();
      launch();
    }
    if (soakTime() >= nextReading) {
      nextReading += kReadingMs;
      expectPoolsWhole();
      stage.push_back(countObjects(app().stage()));
      heap.push_back(heapInUse());
    }
    const bool running = game().runObjectsExist();
    runs += running && !wasRunning;
    wasRunning = running;
  }
  const std::string out = console();
  ASSERT_FALSE(HasFailure()) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_GE(runs, 2);
  ASSERT_GE(heap.size(), kWindows);
  const auto shown = [](const std::vector<std::size_t>& peaks) {
    std::string text;
    for (const std::size_t peak : peaks) text.append(" ").append(std::to_string(peak));
    return text;
  };
  const std::vector<std::size_t> stagePeaks = windowPeaks(stage, kWindows);
  const std::vector<std::size_t> heapPeaks = windowPeaks(heap, kWindows);
  EXPECT_TRUE(staysFlat(stagePeaks, kStageSlack)) << "objects on the stage:" << shown(stagePeaks);
  EXPECT_TRUE(staysFlat(heapPeaks, kHeapSlack)) << "heap bytes:" << shown(heapPeaks);
}

}  // namespace
}  // namespace rw::test

// A long stretch of random play on the virtual clock: taps, swipes, tilt,
// suspend and resume, the back key, and the buttons that lead on to the next
// run. The road's pools keep every tile and corner set, and neither the stage
// nor the heap grows.

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "src/game/behavior/fd_roadway.hpp"
#include "ui/panel_app_support.hpp"

namespace rw::test {
namespace {

// Simulated minutes of play. CI runs twenty, long enough for the heap's
// highest peak to come round more than once (one under the sanitizers, whose
// allocator also hides the heap's size); RAINWAY_SOAK_MINUTES=60 gives the
// full hour, about a minute and a half in a release build.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kDefaultMinutes = 1;
constexpr bool kHeapIsOurs = false;
#else
constexpr double kDefaultMinutes = 20;
constexpr bool kHeapIsOurs = true;
#endif

double soakMinutes() {
  const char* set = std::getenv("RAINWAY_SOAK_MINUTES");
  return set ? std::atof(set) : kDefaultMinutes;
}

// What leads on from where random play gets stuck: the title's PLAY, the
// score panel's DRIVE AGAIN or MENU, the shop's PLAY, a tow truck's offer.
const std::vector<std::string> kOnward = {"art/ui/ui_main/play.png", "art/ui/ui_score/drive_again.png",
                                          "art/ui/ui_score/menu.png", "art/ui/Tow_Panel.png",
                                          "art/ui/ui_objectives/back.png"};

int countObjects(const eng::Ref<eng::DisplayObject>& root) {
  int n = 1;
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
      case 5:
        input().tilt().setRotationRate(uniform(-1, 1));
        break;
      case 6:
        input().tilt().setGravity(uniform(-1, 1));
        break;
      case 7:
        notice(eng::SystemNotice::suspend);
        notice(eng::SystemNotice::resume);
        break;
      case 8:
        pressBack();
        break;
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

  // Every tile of the pool is free or on the road, and every corner set is
  // free or lent to a corner on the road.
  void expectPoolsWhole() {
    if (!game().runObjectsExist() || !game().roadway) return;
    auto* road = context().objBhvrMap.library<FdRoadwayLibrary>(FdRoadwayLibrary::kType);
    ASSERT_TRUE(road);
    const RoadTileManager& pool = road->tileManager();
    const auto& placed = game().roadway->state.fd_roadway.objects;
    for (const TileTypeInfo& info : tileTypes()) {
      const auto onRoad = std::count_if(placed.begin(), placed.end(), [&](const eng::Ref<ObjectDef>& tile) {
        return tile->tileType && tileTypeNamed(*tile->tileType) == info.type;
      });
      EXPECT_EQ(pool.freeTiles(info.type).size() + std::size_t(onRoad), std::size_t(info.count)) << info.name;
    }
    const auto lent = std::count_if(placed.begin(), placed.end(), [](const eng::Ref<ObjectDef>& tile) {
      return tile->state.roadBehavior.turnElementSet.has_value();
    });
    EXPECT_EQ(pool.turnElementSets().size() + std::size_t(lent), std::size_t(RoadTileManager::kTurnElementSets));
  }
};

TEST_F(Soak, RandomPlayKeepsThePoolsWholeAndTheStageAndHeapFromGrowing) {
  launchWith(playedRecord());
  const double minutes = soakMinutes();
  const double end = app().clock().now() + minutes * 60000;
  // The largest stage and heap seen in each of several windows of the soak.
  // A run's heap peak depends on what random play has built at that moment:
  // over forty minutes the windows' peaks rise and fall between 40 and 48 MB
  // with no trend, the highest coming round again and again. A leak shows as
  // the last window topping every earlier one, so that is what is compared;
  // two halves alone took a first high peak late in the soak for growth.
  constexpr int kWindows = 4;
  int stageMax[kWindows] = {};
  std::size_t heapMax[kWindows] = {};
  int runs = 0;
  bool wasRunning = false;
  double nextAct = 0;
  while (app().clock().now() < end && !HasFailure()) {
    if (app().clock().now() >= nextAct) {
      act();
      nextAct = app().clock().now() + uniform(50, 600);
    }
    app().tick();
    // Quitting is the platform's business; the soak goes on at the title.
    if (app().isQuitting()) {
      TearDown();
      launch();
    }
    if (app().frameCount() % 600 == 0) {
      expectPoolsWhole();
      const double left = (end - app().clock().now()) / (minutes * 60000);
      const int slot = std::clamp(kWindows - 1 - static_cast<int>(left * kWindows), 0, kWindows - 1);
      stageMax[slot] = std::max(stageMax[slot], countObjects(app().stage()));
      heapMax[slot] = std::max(heapMax[slot], mallinfo2().uordblks);
    }
    const bool running = game().runObjectsExist();
    runs += running && !wasRunning;
    wasRunning = running;
  }
  const std::string out = console();
  ASSERT_FALSE(HasFailure()) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_GE(runs, 2);
  const int stageBefore = *std::max_element(stageMax, stageMax + kWindows - 1);
  const std::size_t heapBefore = *std::max_element(heapMax, heapMax + kWindows - 1);
  EXPECT_LE(stageMax[kWindows - 1], stageBefore + 20) << stageBefore << " -> " << stageMax[kWindows - 1];
  if (kHeapIsOurs) {
    EXPECT_LE(heapMax[kWindows - 1], heapBefore + 4 * 1024 * 1024) << heapBefore << " -> " << heapMax[kWindows - 1];
  }
}

}  // namespace
}  // namespace rw::test

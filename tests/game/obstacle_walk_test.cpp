#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/obstacle_pools.hpp"
#include "game/obstacle_support.hpp"
#include "src/game/behavior/fd_roadway.hpp"

namespace rw::test {
namespace {

constexpr int kFrames = 6000;
// Far enough a frame to retire and lay a tile every few frames.
constexpr double kScrollPerFrame = 400;

class ObstacleWalk : public ObstacleTest {
 protected:
  // Every obstacle and picture is either free in its pool, hidden, or placed
  // on exactly one tile, shown; none is lost or doubled.
  bool poolsAddUp(int frame) {
    const std::string at = "frame " + std::to_string(frame);
    const LentFromPools lent = expectObstaclePoolsWhole(game(), obstacles(), at);
    for (const auto& obj : game().objects) {
      for (const auto& o : obj->state.obstacles.obstacles) {
        EXPECT_TRUE(o->isVisible()) << at << " placed but hidden: " << *o->name;
      }
      for (const Decoration& d : obj->state.obstacles.decorations) {
        EXPECT_TRUE(d.image->isVisible()) << at << " picture placed but hidden";
      }
    }
    for (std::size_t k = 0; k < kObstacleKindCount; ++k) {
      const auto& free = obstaclePool().freeObstacles(static_cast<ObstacleKind>(k));
      for (std::size_t i = 0; i < free.size(); ++i) {
        EXPECT_FALSE(free.at(i)->isVisible()) << at << " free but shown: " << *free.at(i)->name;
      }
    }
    for (std::size_t k = 0; k < kDecorationKindCount; ++k) {
      const auto& free = decorationPool().freeDecorations(static_cast<DecorationKind>(k));
      for (std::size_t i = 0; i < free.size(); ++i) {
        EXPECT_FALSE(free.at(i).image->isVisible()) << at << " free picture shown";
      }
    }
    maxPlaced = std::max(maxPlaced, lent.obstacles);
    maxShown = std::max(maxShown, lent.pictures);
    return !HasFailure();
  }

  std::size_t maxPlaced = 0;
  std::size_t maxShown = 0;
};

// The road laid and retired thousands of times over every level, with
// rebuilds among them; nothing updates or collides (the run is paused while
// the view is pulled along), so only lending and returning are at work.
TEST_F(ObstacleWalk, EveryInstanceIsFreeOrPlacedExactlyOnceOverALongWalk) {
  context().random = std::make_unique<eng::SeededRandom>(7);
  startAndStop();
  game().game_paused = true;
  auto* road = context().objBhvrMap.library<FdRoadwayLibrary>(FdRoadwayLibrary::kType);
  for (int frame = 0; frame < kFrames; ++frame) {
    game().gameDifficulty = 1 + (frame / 400) % 6;
    if (frame % 700 == 699) road->replaceRoadTiles(*game().roadway);
    game().gameView->setY(game().gameView->y() + kScrollPerFrame);
    tick();
    if (!poolsAddUp(frame)) return;
    if (frame % 500 == 0) console();
  }
  EXPECT_GT(laid.size(), 1500u);
  // The walk did lend: tiles carried obstacles and pictures at once.
  EXPECT_GT(maxPlaced, 20u);
  EXPECT_GT(maxShown, 15u);
}

}  // namespace
}  // namespace rw::test

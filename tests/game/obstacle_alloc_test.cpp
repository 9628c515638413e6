// Once placed, the road's obstacles cost their frames no allocation while
// nothing happens to them.

#include <gtest/gtest.h>

#include "game/obstacle_support.hpp"
#include "src/game/behavior/fd_roadway.hpp"
#include "support/allocation_count.hpp"

namespace rw::test {
namespace {

using ObstacleAllocations = ObstacleTest;

TEST_F(ObstacleAllocations, FramesWithEveryKindPlacedAllocateNothing) {
  startAndStop();
  auto* road = context().objBhvrMap.library<FdRoadwayLibrary>(FdRoadwayLibrary::kType);
  // Level 6's four layouts hold every kind of obstacle between them.
  const TileType types[] = {TileType::type2Tiles_north, TileType::type2Tiles_north, TileType::type2Tiles_north,
                            TileType::type2Tiles_south};
  for (int i = 0; i < 4; ++i) {
    const eng::Ref<GameObject> tile = road->tileManager().requestRoadTile(types[i]);
    ASSERT_TRUE(tile);
    tile->setPosition(320, -3000 - 1024.0 * i);
    obstacles().addObstacles(*tile, 1 + i, 6);
  }
  ticks(30);
  const long before = test_support::allocations.load();
  ticks(200);
  EXPECT_EQ(test_support::allocations.load() - before, 0);
}

}  // namespace
}  // namespace rw::test

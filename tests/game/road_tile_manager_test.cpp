/*
 * Starts a real run and then checks the pool that its road draws from, asking for tiles and turn
 * sensors and handing them back directly rather than by driving. The run is built before each test
 * and no frame is ticked, so three tiles are already out of the pool and its queues change only by
 * the test's own calls. Requests made by one test do not reach the next, because each launches a
 * new app.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/road_support.hpp"

namespace rw::test {
namespace {

using enum TileType;

// Keeps the order of the list, so comparing the result checks queue order as well as content. Each
// object must have a name.
std::vector<std::string> names(const std::vector<eng::Ref<GameObject>>& objects) {
  std::vector<std::string> out;
  for (const auto& o : objects) out.push_back(*o->name);
  return out;
}

class RoadPoolTest : public RoadTest {
 protected:
  // The order matters: launch() creates the context that script() puts its random source into, and
  // startRun() then builds the road with it.
  void SetUp() override {
    launch();
    script({});
    startRun();
  }

  // Tiles in play first, then the free ones of each type. Complete only while no test has taken a
  // tile: one requested but not in play would be missing, and one returned while still in play
  // would appear twice.
  std::vector<eng::Ref<GameObject>> everyTile() {
    std::vector<eng::Ref<GameObject>> all = stream().objects;
    for (const TileTypeInfo& info : tileTypes()) {
      const auto& free = pool().freeTiles(info.type);
      all.insert(all.end(), free.begin(), free.end());
    }
    return all;
  }
};

TEST_F(RoadPoolTest, BuildsFortyFiveNamedTilesHiddenOffTheRoadButTheThreeInPlay) {
  const std::vector<eng::Ref<GameObject>> all = everyTile();
  ASSERT_EQ(all.size(), 45u);
  std::set<std::string> unique;
  int deadEnds = 0;
  for (const auto& tile : all) {
    unique.insert(*tile->name);
    const TileTypeInfo& info = tileTypeInfo(typeOf(*tile));
    const bool inPlay = std::find(stream().objects.begin(), stream().objects.end(), tile) != stream().objects.end();
    EXPECT_EQ(tile->isVisible(), inPlay) << *tile->name;
    if (!inPlay) {
      // Tiles are 1024 wide about their centre, so a parked one begins at x 1488, clear of the
      // start tile, which ends at 832.
      EXPECT_EQ(tile->x(), 2000) << *tile->name;
      EXPECT_EQ(tile->y(), 2000) << *tile->name;
    }
    EXPECT_EQ(tile->parent(), game().gameContentLayer);
    EXPECT_EQ(tile->layer, 3);
    EXPECT_EQ(tile->bhvrs, (std::vector<BhvrEntry>{{"roadBehavior", std::string(info.behaviorKey)}}));
    const auto image = std::dynamic_pointer_cast<eng::Image>(tile->disp);
    ASSERT_TRUE(image) << *tile->name;
    EXPECT_EQ(image->path(), info.img);
    EXPECT_EQ(image->rotation(), info.imgRotation.value_or(0));
    const eng::Bounds box = tile->contentBounds();
    EXPECT_EQ(box.width(), 1024);
    EXPECT_EQ(box.height(), 1024);
    if (tile->isDeadEnd.value_or(false)) ++deadEnds;
  }
  // 45 different names among 45 entries also show that no tile is both in play and free.
  EXPECT_EQ(unique.size(), 45u);
  EXPECT_EQ(deadEnds, 16);
  EXPECT_EQ(*pool().freeTiles(type4Tiles_east_de2).front()->name, "roadTile_17");
  EXPECT_EQ(*pool().freeTiles(type4Tiles_north_de2).front()->name, "roadTile_18");
}

TEST_F(RoadPoolTest, EachTypeIsAQueueAndAReturnedTileWaitsBehindTheOthers) {
  // The start took roadTile_1 and roadTile_3 from this type, which leaves roadTile_5 at the front.
  EXPECT_EQ(names(stream().objects), (std::vector<std::string>{"roadTile_0", "roadTile_1", "roadTile_3"}));
  EXPECT_EQ(names(pool().freeTiles(type2Tiles_south)), std::vector<std::string>{"roadTile_5"});
  pool().returnRoadTile(stream().objects[1]);
  EXPECT_EQ(names(pool().freeTiles(type2Tiles_south)), (std::vector<std::string>{"roadTile_5", "roadTile_1"}));
  EXPECT_EQ(*pool().requestRoadTile(type2Tiles_south)->name, "roadTile_5");

  // This type has two tiles; with both out, a third request gives null.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(pool().requestRoadTile(type6Tiles_east));
  EXPECT_EQ(pool().requestRoadTile(type6Tiles_east), nullptr);
}

TEST_F(RoadPoolTest, OnlyHandingOutADeadEndPostsTheFloodwaterHint) {
  struct Case {
    TileType type;
    bool drain;
    std::optional<std::string> hint;
  };
  const Case cases[] = {
      {type3Tiles_west, false, std::nullopt},
      {type3Tiles_west_de2, false, "Watch out for roads blocked by floodwaters!"},
      {type5Tiles_south_de2, true, std::nullopt},
  };
  for (const Case& c : cases) {
    if (c.drain) {
      while (pool().requestRoadTile(c.type)) {
      }
    }
    // Cleared after the draining, since the dead ends handed out there post the hint themselves.
    game().message.reset();
    const bool handed = pool().requestRoadTile(c.type) != nullptr;
    EXPECT_EQ(handed, !c.drain);
    EXPECT_EQ(game().message, c.hint) << tileTypeInfo(c.type).name;
  }
}

TEST_F(RoadPoolTest, TurnElementSetsAreLentInTurnAndComeBackBehindTheOthers) {
  ASSERT_EQ(pool().turnElementSets().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const TurnElementSet& set = pool().turnElementSets()[i];
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ(*set.barrier1->name, "genericTurnBarrier1_" + n);
    EXPECT_EQ(*set.barrier2->name, "genericTurnBarrier2_" + n);
    EXPECT_EQ(*set.pivot->name, "genericTurnPivot_" + n);
    EXPECT_EQ(*set.area->name, "genericTurnArea_" + n);
    for (const auto& sensor : {set.barrier1, set.barrier2, set.pivot, set.area}) {
      EXPECT_FALSE(sensor->isVisible());
      EXPECT_EQ(sensor->layer, 6);
    }
    // Built with its behaviours initialised: the area has its four stripes.
    for (const auto& stripe : set.area->state.obstacles.tiles) ASSERT_TRUE(stripe);
  }

  // Noted before any request, while all three sets are still in the pool.
  const eng::Ref<GameObject> third = pool().turnElementSets()[2].pivot;
  const TurnElementSet first = *pool().requestTurnElements();
  ASSERT_TRUE(pool().requestTurnElements());
  pool().returnTurnElements(first);
  // With set 1 returned and set 2 still out, the queue is 3, 1; after those two it is empty.
  EXPECT_EQ(pool().requestTurnElements()->pivot, third);
  EXPECT_EQ(pool().requestTurnElements()->pivot, first.pivot);
  EXPECT_FALSE(pool().requestTurnElements());
}

// The pivot and barriers are thin lines 400 long, all but invisible; the turn
// area is its marker image with the stripes below it.
TEST_F(RoadPoolTest, SensorsHaveTheSizesTheirTestsRelyOn) {
  const TurnElementSet& set = pool().turnElementSets().front();
  struct Case {
    eng::Ref<GameObject> sensor;
    double width, height, alpha;
  };
  for (const Case& c : {Case{set.pivot, 400, 2, 0.01}, Case{set.barrier1, 400, 10, 0.01}}) {
    const eng::Bounds box = c.sensor->contentBounds();
    EXPECT_EQ(box.width(), c.width);
    EXPECT_EQ(box.height(), c.height);
    EXPECT_DOUBLE_EQ(c.sensor->alpha(), c.alpha);
  }
  set.area->turnAreaTiles = 4;
  context().objBhvrMap.library<ObstaclesLibrary>("obstacles")->reset(*set.area);
  // At the origin the box's edges read as offsets from the area's own position: 10 above it to 330
  // below, 340 in all.
  set.area->setPosition(0, 0);
  const eng::Bounds area = set.area->contentBounds();
  EXPECT_EQ(area.width(), 354);
  EXPECT_EQ(area.yMin, -10);
  EXPECT_EQ(area.yMax, 330);
}

}  // namespace
}  // namespace rw::test

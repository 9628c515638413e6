#include <gtest/gtest.h>

#include <utility>

#include "game/road_support.hpp"

namespace rw::test {
namespace {

using enum TileType;

struct Heading {
  int worldRot;
  TileType straight;
  // From one tile to the next along the road, in the world.
  eng::Vec2 step;
};

const Heading kHeadings[] = {
    {0, type2Tiles_south, {0, -1024}},
    {90, type7Tiles_east, {-1024, 0}},
    {180, type2Tiles_north, {0, 1024}},
    {270, type7Tiles_west, {1024, 0}},
};

// The draw that gives the right turn at level 6, by the side the road enters.
int rightTurnDraw(Side entry) { return entry == Side::south || entry == Side::west ? 3 : 4; }

const Heading& heading(int worldRot) {
  for (const Heading& h : kHeadings) {
    if (h.worldRot == worldRot) return h;
  }
  return kHeadings[0];
}

class RoadRebuildTest : public RoadTest {
 protected:
  // Rebuilds and checks that three fresh straights run up the screen from the
  // tile that was under the car.
  void rebuildUnderTheCar() {
    const GameObject* under = tileUnderCar();
    ASSERT_TRUE(under);
    const eng::Vec2 from{under->x(), under->y()};
    const Heading& h = heading(game().world_rot);
    SCOPED_TRACE(h.worldRot);

    road().replaceRoadTiles(roadway());

    EXPECT_EQ(typesInPlay(), std::vector<TileType>(3, h.straight));
    ASSERT_EQ(stream().tileLocations.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const eng::Vec2 at = stream().tileLocations[i];
      EXPECT_EQ(at.x, from.x + h.step.x * double(i));
      EXPECT_EQ(at.y, from.y + h.step.y * double(i));
      const eng::Vec2 onScreen = stream().objects[i]->contentTransform().apply({0, 0});
      const eng::Vec2 first = stream().objects[0]->contentTransform().apply({0, 0});
      EXPECT_NEAR(onScreen.x, first.x, 1e-6);
      EXPECT_NEAR(onScreen.y, first.y - 1024 * double(i), 1e-6);
    }
    EXPECT_EQ(tileUnderCar(), stream().objects[0].get());
    EXPECT_EQ(stream().numTilesUsed, 3);
    EXPECT_EQ(stream().numTurnsUsed, 0);
    EXPECT_FALSE(stream().isDeleting);
    EXPECT_EQ(pool().turnElementSets().size(), 3u);
    int free = 0;
    for (const TileTypeInfo& info : tileTypes()) {
      for (const auto& tile : pool().freeTiles(info.type)) {
        EXPECT_FALSE(tile->isVisible()) << *tile->name;
        ++free;
      }
    }
    EXPECT_EQ(free, 42);
  }
};

// Right turns all the way round; a rebuild just after each corner and one on
// the straight after it. On a screen this tall the tile before a corner is
// still in play, beside the car's new line, when the corner is done.
TEST_F(RoadRebuildTest, FreshRoadRunsFromUnderTheCarAtEveryHeading) {
  for (const int margin : {0, 400}) {
    SCOPED_TRACE(margin);
    launch(960 + 2 * margin);
    // The next draw turns right when asked to, else the road runs straight.
    bool turnNext = true;
    choose([&](int, int) {
      const bool turn = std::exchange(turnNext, false);
      return turn ? rightTurnDraw(stream().roadInDirection) : 1;
    });
    startRun();
    game().gameDifficulty = 6;
    driveUntil([this] { return now() >= 3600; });
    bool oldestBesideTheLine = false;
    for (const int after : {270, 180, 90, 0}) {
      ASSERT_TRUE(driveUntil([&] { return game().world_rot == after && game().curState == RunState::normal; }));
      const GameObject* oldest = stream().objects.front().get();
      oldestBesideTheLine = oldestBesideTheLine || !oldest->contentBounds().contains(carPoint());
      rebuildUnderTheCar();
      const std::size_t before = laid.size();
      ASSERT_TRUE(driveUntil([&] { return laid.size() == before + 1; }));
      ASSERT_EQ(laid.back(), heading(after).straight);
      rebuildUnderTheCar();
      turnNext = true;
    }
    EXPECT_EQ(oldestBesideTheLine, margin > 0);
    EXPECT_FALSE(car().gameover);
  }
}

// The rebuild keeps the level of the tile laid last; the rise shows with the
// next tile, which restarts the window.
TEST_F(RoadRebuildTest, ALevelRiseShowsAtTheSecondTileOfARebuild) {
  launch();
  script({1});
  startDriving();
  console();
  game().gameDifficulty = 2;
  road().replaceRoadTiles(roadway());
  EXPECT_EQ(stream().objects[0]->difficulty, 1);
  EXPECT_EQ(stream().objects[1]->difficulty, 2);
  EXPECT_EQ(stream().numTilesUsed, 2);
  const std::string out = console();
  EXPECT_NE(out.find("Total: 1, turns: 0\nTotal: 2, turns: 0\n"), std::string::npos);
  EXPECT_NE(out.find("SIM ANALYTICS: \tDifficulty Reached: 2\n"), std::string::npos);
}

}  // namespace
}  // namespace rw::test

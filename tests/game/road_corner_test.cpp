#include <gtest/gtest.h>

#include "game/road_support.hpp"

namespace rw::test {
namespace {

using enum TileType;

enum class Swipe { none, wrong, right };

eng::Vec2 toward(eng::Vec2 from, Side side) {
  switch (side) {
    case Side::north: return {from.x, from.y - 1024};
    case Side::south: return {from.x, from.y + 1024};
    case Side::east: return {from.x + 1024, from.y};
    case Side::west: return {from.x - 1024, from.y};
  }
  return from;
}

// Level 6 lists: the straight twice, then the side's two corners (draws 3 and 4)
// and their dead ends (5 and 6). Each script leads the road to its corner
// through earlier ones taken the right way.
struct Layout {
  TileType type;
  std::vector<int> draws;
  // World rotation on reaching the corner.
  int heading;
};

const Layout kLayouts[] = {
    {type3Tiles_west, {3, 1}, 0},       {type4Tiles_east, {4, 1}, 0},         {type4Tiles_north, {3, 3, 1}, 270},
    {type6Tiles_south, {3, 4, 1}, 270}, {type5Tiles_west, {3, 3, 3, 1}, 180}, {type6Tiles_east, {3, 3, 4, 1}, 180},
    {type3Tiles_north, {4, 3, 1}, 90},  {type5Tiles_south, {4, 4, 1}, 90},
};

class RoadCornerTest : public RoadTest {
 protected:
  // Drives to the corner of that layout, swiping there as asked.
  void driveInto(const Layout& layout, Swipe swipe) {
    launch();
    script(layout.draws);
    startRun();
    game().gameDifficulty = 6;
    swipes = [&layout, swipe](TileType type) -> std::optional<Turn> {
      const Turn turn = *rightTurn(type);
      if (type != layout.type || swipe == Swipe::right) return turn;
      if (swipe == Swipe::none) return std::nullopt;
      return turn == Turn::right ? Turn::left : Turn::right;
    };
    driveUntil([this] { return now() >= 3600; });
    ASSERT_TRUE(driveUntil([&] { return !cornersReached.empty() && cornersReached.back() == layout.type; }));
    EXPECT_EQ(game().world_rot, layout.heading);
    corner = cornerInReach();
    ASSERT_TRUE(corner);
    cornerAt = {corner->x(), corner->y()};
    expectStripesTowardTheCar();
    console();
  }

  // Whatever the heading, the stripes run down the screen from 210 below the
  // corner's centre, one 80 high for each of the tile's turnAreaTiles.
  void expectStripesTowardTheCar() {
    const eng::Vec2 centre = corner->contentTransform().apply({0, 0});
    eng::Bounds stripes = eng::Bounds::none();
    int shown = 0;
    for (const auto& stripe : corner->state.roadBehavior.turnElementSet->area->state.obstacles.tiles) {
      if (!stripe->isVisible()) continue;
      stripes.include(stripe->contentBounds());
      ++shown;
    }
    EXPECT_EQ(shown, corner->turnAreaTiles);
    EXPECT_NEAR(stripes.yMin - centre.y, 210, 1e-6);
    EXPECT_NEAR(stripes.yMax - centre.y, 210 + 80 * shown, 1e-6);
    EXPECT_NEAR(stripes.centerX(), centre.x, 1e-6);
  }

  GameObject* corner = nullptr;
  eng::Vec2 cornerAt;
};

// Going straight on meets the barrier across the far side; turning the wrong
// way meets the one across the other closed side.
TEST_F(RoadCornerTest, AMissedOrWrongSwipeEndsTheRunAtABarrier) {
  for (const Layout& layout : kLayouts) {
    for (const Swipe swipe : {Swipe::none, Swipe::wrong}) {
      SCOPED_TRACE(std::string(tileTypeInfo(layout.type).name) + (swipe == Swipe::none ? " no swipe" : " wrong"));
      driveInto(layout, swipe);
      ASSERT_TRUE(driveUntil([this] { return car().gameover; }, 600));
      EXPECT_EQ(car().theReason, CrashReason::barrier);
      const Side entry = tileTypeInfo(layout.type).entry();
      const bool acrossNorthSouth = entry == Side::south || entry == Side::north;
      const std::string ahead = acrossNorthSouth ? "barrier1" : "barrier2";
      const std::string other = acrossNorthSouth ? "barrier2" : "barrier1";
      const std::string& expected = swipe == Swipe::none ? ahead : other;
      const auto& set = *corner->state.roadBehavior.turnElementSet;
      const std::string& name = *(expected == "barrier1" ? set.barrier1 : set.barrier2)->name;
      EXPECT_NE(console().find("Collided with " + name + "\n"), std::string::npos) << name;
    }
  }
}

TEST_F(RoadCornerTest, TheRightSwipeTurnsTheWorldAndTheCarLeavesByTheExit) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(tileTypeInfo(layout.type).name);
    driveInto(layout, Swipe::right);
    const int expected = Game::standardizeWorldRotation(layout.heading + turnDirection(rightTurn(layout.type).value()));
    ASSERT_TRUE(driveUntil([&] { return game().world_rot == expected && game().curState == RunState::normal; }, 300));
    // The road out of the corner runs straight up from under the car.
    EXPECT_NEAR(corner->contentTransform().apply({0, 0}).x, carPoint().x, 1e-6);
    const eng::Vec2 next = toward(cornerAt, tileTypeInfo(layout.type).exit());
    ASSERT_TRUE(driveUntil(
        [&] {
          const GameObject* under = tileUnderCar();
          return car().gameover || (under && under->x() == next.x && under->y() == next.y);
        },
        300));
    EXPECT_FALSE(car().gameover);
  }
}

// A dead end shows a decoy straight beyond its closed side while it is on the
// road; leaving, it hides that and its sensors first and hands its set back a
// frame later, when the next tile is laid.
TEST_F(RoadCornerTest, ADeadEndShowsItsDecoyAndACornerLeavesInTwoSteps) {
  launch();
  script({6, 1});
  startRun();
  game().gameDifficulty = 6;
  ASSERT_TRUE(driveUntil([this] { return !laid.empty(); }));
  ASSERT_EQ(laid.back(), type4Tiles_east_de2);
  const eng::Ref<GameObject> deadEnd = stream().objects.back();
  const eng::Ref<eng::Image> decoy = deadEnd->state.roadBehavior.roadExtension;
  ASSERT_TRUE(decoy);
  EXPECT_TRUE(decoy->isVisible());
  EXPECT_EQ(decoy->parent(), game().gameContentLayer);
  EXPECT_EQ(decoy->x(), deadEnd->x() + 1024);
  EXPECT_EQ(decoy->y(), deadEnd->y());
  EXPECT_EQ(decoy->rotation(), 90);
  EXPECT_EQ(decoy->path(), kStraightImage);
  const eng::Bounds box = decoy->contentBounds();
  EXPECT_EQ(box.width(), 1024);
  EXPECT_EQ(box.height(), 1024);

  ASSERT_TRUE(driveUntil([&] { return stream().isDeleting && stream().objects.front() == deadEnd; }));
  EXPECT_FALSE(car().gameover);
  const TurnElementSet set = *deadEnd->state.roadBehavior.turnElementSet;
  EXPECT_FALSE(deadEnd->isVisible());
  EXPECT_FALSE(decoy->isVisible());
  for (const auto& sensor : {set.barrier1, set.barrier2, set.pivot, set.area}) {
    EXPECT_FALSE(sensor->isVisible()) << *sensor->name;
    EXPECT_FALSE(sensor->state.obstacles.active) << *sensor->name;
  }
  const std::size_t freeSets = pool().turnElementSets().size();
  const std::size_t laidBefore = laid.size();

  tick();
  EXPECT_FALSE(deadEnd->state.roadBehavior.turnElementSet);
  ASSERT_EQ(pool().turnElementSets().size(), freeSets + 1);
  EXPECT_EQ(pool().turnElementSets().back().pivot, set.pivot);
  EXPECT_EQ(pool().freeTiles(type4Tiles_east_de2).back(), deadEnd);
  EXPECT_EQ(laid.size(), laidBefore + 1);
  EXPECT_EQ(stream().objects.size(), 3u);
}

}  // namespace
}  // namespace rw::test

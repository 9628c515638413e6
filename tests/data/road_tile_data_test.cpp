/*
 * Checks the road tile lists of each difficulty level, which are kept per side of entry, against
 * the tile type table and against each other. One test holds every level to the structural rules,
 * one pins the exact contents of level 1, and one compares neighbouring levels to see that
 * difficulty rises. The helpers reduce a level to a single number for that comparison or name the
 * failing entry in a message.
 */
#include "data/game_data/road_tile_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace rw {
namespace {

constexpr Side kSides[] = {Side::south, Side::west, Side::north, Side::east};

// The index counts from zero and is shown from one, so index 5 reads as "entry 6".
std::string where(int level, Side side, std::size_t index) {
  return "difficulty_" + std::to_string(level) + " side " + std::to_string(static_cast<int>(side)) + " entry " +
         std::to_string(index + 1);
}

// Only the south list is measured and stands for the level. Level 1 has five straights and two
// corners there, giving 2/7 or about 0.29; the casts keep the division from truncating to zero.
double turnShare(const RoadTileLevel& level) {
  const RoadTileList& list = level.south;
  const auto turns = std::count_if(list.begin(), list.end(), [](const RoadTileEntry& e) { return e.isTurn(); });
  return double(turns) / double(list.size());
}

// The longest corner warning on any side. Entries without a stripe count add 0, so they never
// raise the result.
int mostStripes(const RoadTileLevel& level) {
  int most = 0;
  for (Side side : kSides) {
    for (const RoadTileEntry& e : level.entered(side)) most = std::max(most, e.turnAreaTiles.value_or(0));
  }
  return most;
}

// The rules every level must keep for the road stream and the pool to work:
// the straight first, every entry entered through its list's side, turns
// (dead ends too) carrying their stripes, and a dead end beside its corner.
TEST(RoadTileData, EveryLevelKeepsTheRulesOfTheRoad) {
  const RoadTileData data = roadTileData();
  for (int n = 1; n <= kRoadLevels; ++n) {
    const RoadTileLevel* level = data.level(n);
    ASSERT_NE(level, nullptr) << n;
    EXPECT_GT(level->numTurns, 0) << n;
    EXPECT_GT(level->coinValue, 0) << n;

    // ASSERT rather than EXPECT, since the next line indexes the list and must not run on an empty
    // one.
    ASSERT_EQ(level->start.size(), 1u) << n;
    const RoadTileEntry& start = level->start[0];
    EXPECT_EQ(start.type, TileType::type1Tiles_south);
    EXPECT_EQ(start.nextStart, Side::south);
    EXPECT_EQ(start.lastEnd, Side::north);
    EXPECT_FALSE(start.isTurn());

    for (Side side : kSides) {
      const RoadTileList& list = level->entered(side);
      ASSERT_FALSE(list.empty()) << where(n, side, 0);
      const TileTypeInfo& straight = tileTypeInfo(list[0].type);
      EXPECT_FALSE(straight.isTurn()) << where(n, side, 0);
      // The opening tile's type is reserved for the start list; the loop below holds every later
      // entry to the same rule.
      EXPECT_NE(list[0].type, TileType::type1Tiles_south) << where(n, side, 0);

      for (std::size_t i = 0; i < list.size(); ++i) {
        const RoadTileEntry& e = list[i];
        const TileTypeInfo& info = tileTypeInfo(e.type);
        EXPECT_NE(e.type, TileType::type1Tiles_south) << where(n, side, i);
        EXPECT_GT(info.count, 0) << where(n, side, i);
        // An entry repeats facts that the type table also holds. These checks keep the two copies
        // in step, so a change to one has to be made in both.
        EXPECT_EQ(info.entry(), side) << where(n, side, i);
        EXPECT_EQ(e.nextStart, info.nextStart) << where(n, side, i);
        EXPECT_EQ(e.behaviorKey, info.behaviorKey) << where(n, side, i);
        EXPECT_EQ(e.isTurn(), info.isTurn()) << where(n, side, i);
        // The count is optional, so only one that is given is held to the range 1 to 4.
        if (e.turnAreaTiles) {
          EXPECT_GE(*e.turnAreaTiles, 1) << where(n, side, i);
          EXPECT_LE(*e.turnAreaTiles, 4) << where(n, side, i);
        }
        if (info.isDeadEnd) {
          // The matching corner must be in the same list and agree in base type, next side and
          // behaviour key; a corner that leads another way does not count.
          const TileType base = baseTileType(e.type);
          const auto corner = std::find_if(list.begin(), list.end(), [&](const RoadTileEntry& c) {
            return c.type == base && c.nextStart == e.nextStart && c.behaviorKey == e.behaviorKey;
          });
          EXPECT_NE(corner, list.end()) << where(n, side, i);
        }
      }
    }
  }
  // Levels are numbered from 1, and a number just outside either end gives null rather than the
  // nearest level.
  EXPECT_EQ(data.level(0), nullptr);
  EXPECT_EQ(data.level(kRoadLevels + 1), nullptr);
}

TEST(RoadTileData, LevelOneIsTheGivenMixOfStraightsAndTwoCorners) {
  const RoadTileData data = roadTileData();
  const RoadTileLevel& one = *data.level(1);
  EXPECT_EQ(one.numTurns, 2);
  EXPECT_DOUBLE_EQ(one.coinValue, 1.07);
  struct Case {
    Side side;
    TileType straight, sixth, seventh;
  };
  const Case cases[] = {
      {Side::south, TileType::type2Tiles_south, TileType::type3Tiles_west, TileType::type4Tiles_east},
      {Side::west, TileType::type7Tiles_west, TileType::type4Tiles_north, TileType::type6Tiles_south},
      {Side::north, TileType::type2Tiles_north, TileType::type5Tiles_west, TileType::type6Tiles_east},
      {Side::east, TileType::type7Tiles_east, TileType::type3Tiles_north, TileType::type5Tiles_south},
  };
  for (const Case& c : cases) {
    const RoadTileList& list = one.entered(c.side);
    // The fixed indexes below rely on exactly seven entries, so a wrong size stops the test here.
    ASSERT_EQ(list.size(), 7u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(list[i].type, c.straight);
    EXPECT_EQ(list[5].type, c.sixth);
    EXPECT_EQ(list[6].type, c.seventh);
    // Comparing the optional itself with 4 also fails when no count is set.
    EXPECT_EQ(list[5].turnAreaTiles, 4);
    EXPECT_EQ(list[6].turnAreaTiles, 4);
  }
}

// Harder as the level rises: a bigger budget, a bigger share of corners,
// shorter warnings, and dead ends from level 2 on.
TEST(RoadTileData, TheRoadGetsHarderLevelByLevel) {
  const RoadTileData data = roadTileData();
  // Starts at 2 because each level is compared with the one before it.
  for (int n = 2; n <= kRoadLevels; ++n) {
    const RoadTileLevel& before = *data.level(n - 1);
    const RoadTileLevel& level = *data.level(n);
    EXPECT_GT(level.numTurns, before.numTurns) << n;
    EXPECT_GT(turnShare(level), turnShare(before)) << n;
    // Warnings may stay equal from one level to the next but never grow; the check after the loop
    // requires the last level's to be shorter than the first's.
    EXPECT_LE(mostStripes(level), mostStripes(before)) << n;
    EXPECT_GE(level.coinValue, before.coinValue) << n;
    for (Side side : kSides) {
      // Each side needs a dead end of its own, as a level with one only in its south list would
      // not pass.
      const RoadTileList& list = level.entered(side);
      const bool hasDeadEnd =
          std::any_of(list.begin(), list.end(), [](const RoadTileEntry& e) { return tileTypeInfo(e.type).isDeadEnd; });
      EXPECT_TRUE(hasDeadEnd) << where(n, side, 0);
    }
  }
  EXPECT_LT(mostStripes(*data.level(kRoadLevels)), mostStripes(*data.level(1)));
  for (Side side : kSides) {
    for (const RoadTileEntry& e : data.level(1)->entered(side)) EXPECT_FALSE(tileTypeInfo(e.type).isDeadEnd);
  }
}

}  // namespace
}  // namespace rw

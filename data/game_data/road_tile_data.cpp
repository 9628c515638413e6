#include "data/game_data/road_tile_data.hpp"

namespace rw {
namespace {

// How the road gets harder, level by level.
//
// Three knobs, each turned a notch at a time so that no level step is a wall:
// - numTurns, the cap on corners in a window of 16 tiles: 2, 3, 4, 5, 6, 8.
//   A window is about 16 seconds of driving at the start and a level lasts
//   800 feet (about 15.6 tiles), so the cap is close to "corners per level".
// - The share of corners among the candidates (fewer straight copies): 2/7,
//   4/10, 4/9, 4/8, 4/7, 4/6. With a bigger share the budget is spent early
//   in the window, so corners come in clusters, often back to back: the
//   tighter sequences of the last two levels.
// - turnAreaTiles, the stripes before a corner, which is also how long the
//   swipe window stays open: 4 up to level 3, then 3, then 2 at levels 5 and
//   6, where the car is also faster. Never below 2, so that at top speed the
//   window still lasts a quarter of a second.
// Dead ends (a corner whose closed side shows a decoy straight) start at
// level 2, one left and one right per side list, weighted like the plain
// corners from then on; their stripes never exceed those of the plain
// corners. Coin value grows with the risk, 1.07 at level 1 to 1.50 at 6.
//
// The pool allows this for any sequence: a corner type can never follow
// itself, so at most two of one type and three corners are in play at once.
struct LevelPlan {
  int numTurns;
  double coinValue;
  int straights;
  int turnStripes;
  // 0: no dead ends.
  int deadEndStripes;
};

constexpr LevelPlan kPlans[kRoadLevels] = {
    {2, 1.07, 5, 4, 0}, {3, 1.14, 6, 4, 4}, {4, 1.21, 5, 4, 4},
    {5, 1.28, 4, 3, 3}, {6, 1.35, 3, 3, 2}, {8, 1.50, 2, 2, 2},
};

// Per entry side: its straight and its two corners, in the catalogue's order.
struct SideTiles {
  TileType straight;
  TileType turns[2];
};

constexpr SideTiles kSouth = {TileType::type2Tiles_south, {TileType::type3Tiles_west, TileType::type4Tiles_east}};
constexpr SideTiles kWest = {TileType::type7Tiles_west, {TileType::type4Tiles_north, TileType::type6Tiles_south}};
constexpr SideTiles kNorth = {TileType::type2Tiles_north, {TileType::type5Tiles_west, TileType::type6Tiles_east}};
constexpr SideTiles kEast = {TileType::type7Tiles_east, {TileType::type3Tiles_north, TileType::type5Tiles_south}};

RoadTileEntry entry(TileType type, std::optional<int> turnAreaTiles = std::nullopt) {
  const TileTypeInfo& info = tileTypeInfo(type);
  return {type, info.nextStart, std::string(info.behaviorKey), turnAreaTiles, std::nullopt};
}

TileType deadEndOf(TileType turn) { return *tileTypeNamed(std::string(tileTypeInfo(turn).name) + "_de2"); }

RoadTileList sideList(const SideTiles& tiles, const LevelPlan& plan) {
  RoadTileList list(plan.straights, entry(tiles.straight));
  for (TileType turn : tiles.turns) list.push_back(entry(turn, plan.turnStripes));
  if (plan.deadEndStripes > 0) {
    for (TileType turn : tiles.turns) list.push_back(entry(deadEndOf(turn), plan.deadEndStripes));
  }
  return list;
}

RoadTileLevel level(const LevelPlan& plan) {
  RoadTileLevel level;
  level.numTurns = plan.numTurns;
  level.coinValue = plan.coinValue;
  level.start = {{TileType::type1Tiles_south, Side::south, "type1RoadTile", std::nullopt, Side::north}};
  level.south = sideList(kSouth, plan);
  level.west = sideList(kWest, plan);
  level.north = sideList(kNorth, plan);
  level.east = sideList(kEast, plan);
  return level;
}

}  // namespace

const RoadTileList& RoadTileLevel::entered(Side side) const {
  switch (side) {
    case Side::south: return south;
    case Side::west: return west;
    case Side::north: return north;
    case Side::east: return east;
  }
  return south;
}

const RoadTileLevel* RoadTileData::level(int difficulty) const {
  if (difficulty < 1 || difficulty > kRoadLevels) return nullptr;
  return &levels[difficulty - 1];
}

RoadTileData roadTileData() {
  RoadTileData data;
  for (int i = 0; i < kRoadLevels; ++i) data.levels[i] = level(kPlans[i]);
  return data;
}

}  // namespace rw

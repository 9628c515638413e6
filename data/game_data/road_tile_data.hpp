#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "src/types/road_tile_types.hpp"

namespace rw {

// One candidate tile of the road.
struct RoadTileEntry {
  TileType type;
  Side nextStart;
  // Informational: the behaviour that runs is the one the pool gave the tile.
  std::string behaviorKey;
  // Turn-zone stripes shown before the corner, 1 to 4; present exactly on
  // turns, which is what makes an entry count against the turn budget.
  std::optional<int> turnAreaTiles;
  // Start entry only.
  std::optional<Side> lastEnd;

  bool isTurn() const { return turnAreaTiles.has_value(); }
};

using RoadTileList = std::vector<RoadTileEntry>;

// One difficulty level ("difficulty_" followed by its number).
struct RoadTileLevel {
  // The most turns chosen freely within one window of tiles.
  int numTurns = 0;
  // Coins credited for each coin picked up at this level.
  double coinValue = 0;
  // The start tile, one entry.
  RoadTileList start;
  // Candidates by the side the road enters through. Entry [0] is that side's
  // straight; repetition weights the uniform choice.
  RoadTileList south;
  RoadTileList west;
  RoadTileList north;
  RoadTileList east;

  const RoadTileList& entered(Side side) const;
};

inline constexpr int kRoadLevels = 6;

struct RoadTileData {
  std::array<RoadTileLevel, kRoadLevels> levels;

  // Null outside 1..6.
  const RoadTileLevel* level(int difficulty) const;
};

// A fresh copy of the catalogue.
RoadTileData roadTileData();

}  // namespace rw

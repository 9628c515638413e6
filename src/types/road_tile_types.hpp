#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "src/types/side.hpp"

namespace rw {

constexpr Side opposite(Side s) {
  switch (s) {
    case Side::north: return Side::south;
    case Side::south: return Side::north;
    case Side::east: return Side::west;
    case Side::west: return Side::east;
  }
  return s;
}

// The road tile types, each one list of the tile pool. The name is the shape
// (1 start, 2 and 7 straights, 3 to 6 turns) and the entry side of the tile
// that follows; `_de2` marks a dead-end variant of a turn.
enum class TileType {
  type1Tiles_south,
  type2Tiles_south,
  type2Tiles_north,
  type3Tiles_west,
  type3Tiles_north,
  type3Tiles_west_de2,
  type3Tiles_north_de2,
  type4Tiles_east,
  type4Tiles_north,
  type4Tiles_east_de2,
  type4Tiles_north_de2,
  type5Tiles_west,
  type5Tiles_south,
  type5Tiles_west_de2,
  type5Tiles_south_de2,
  type6Tiles_south,
  type6Tiles_east,
  type6Tiles_south_de2,
  type6Tiles_east_de2,
  type7Tiles_west,
  type7Tiles_east,
};
inline constexpr std::size_t kTileTypeCount = 21;

inline constexpr std::string_view kStraightImage = "art/backgrounds/desert/desertStraight.png";
inline constexpr std::string_view kTurnImage = "art/backgrounds/desert/desertTurn.png";
inline constexpr std::string_view kDeadEndImage = "art/backgrounds/desert/desertDeadEnd_2.png";
inline constexpr std::string_view kStartLineImage = "art/backgrounds/desert/startLine.png";

// What every tile of one type is made from.
struct TileTypeInfo {
  TileType type;
  std::string_view name;
  // Tiles of this type in the pool.
  int count;
  std::string_view img;
  // Turn of the image inside the tile, degrees clockwise; absent for none.
  std::optional<double> imgRotation;
  std::string_view behaviorKey;
  // The side the road left the tile before by, and the entry side of the
  // tile after.
  Side lastEnd;
  Side nextStart;
  bool isDeadEnd;

  Side entry() const { return opposite(lastEnd); }
  Side exit() const { return opposite(nextStart); }
  bool isTurn() const { return entry() != opposite(exit()); }
};

// Every type, in the order of the enum.
const std::array<TileTypeInfo, kTileTypeCount>& tileTypes();
const TileTypeInfo& tileTypeInfo(TileType type);
std::optional<TileType> tileTypeNamed(std::string_view name);
// The plain turn a dead-end type extends; any other type itself.
TileType baseTileType(TileType type);

}  // namespace rw

/*
 * Holds the fixed table of road tile types and the lookups on it. The table is ordered like the
 * TileType enum, which lets tileTypeInfo index it directly, while tileTypeNamed searches it by
 * name. baseTileType joins the two: it goes from a dead-end type to its row, shortens the name and
 * looks up the type without the dead end.
 */
#include "src/types/road_tile_types.hpp"

#include <algorithm>

namespace rw {
namespace {

using enum Side;
using T = TileType;

// The second side in a row is the direction its name gives: type3Tiles_west has north, then west.
// A "_de2" row repeats the number, rotation, tile name and sides of its base row and differs in
// image and dead-end flag. Keep the names in step with this, since baseTileType works from them.
constexpr std::array<TileTypeInfo, kTileTypeCount> kTypes = {{
    {T::type1Tiles_south, "type1Tiles_south", 1, kStraightImage, std::nullopt, "startingRoadTile", north, south, false},
    {T::type2Tiles_south, "type2Tiles_south", 3, kStraightImage, std::nullopt, "straightRoadTile", north, south, false},
    {T::type2Tiles_north, "type2Tiles_north", 3, kStraightImage, std::nullopt, "straightRoadTile", south, north, false},
    {T::type3Tiles_west, "type3Tiles_west", 2, kTurnImage, std::nullopt, "type3RoadTile", north, west, false},
    {T::type3Tiles_north, "type3Tiles_north", 2, kTurnImage, std::nullopt, "type3RoadTile", west, north, false},
    {T::type3Tiles_west_de2, "type3Tiles_west_de2", 2, kDeadEndImage, std::nullopt, "type3RoadTile", north, west, true},
    {T::type3Tiles_north_de2, "type3Tiles_north_de2", 2, kDeadEndImage, std::nullopt, "type3RoadTile", west, north,
     true},
    {T::type4Tiles_east, "type4Tiles_east", 2, kTurnImage, 90, "type4RoadTile", north, east, false},
    {T::type4Tiles_north, "type4Tiles_north", 2, kTurnImage, 90, "type4RoadTile", east, north, false},
    {T::type4Tiles_east_de2, "type4Tiles_east_de2", 2, kDeadEndImage, 90, "type4RoadTile", north, east, true},
    {T::type4Tiles_north_de2, "type4Tiles_north_de2", 2, kDeadEndImage, 90, "type4RoadTile", east, north, true},
    {T::type5Tiles_west, "type5Tiles_west", 2, kTurnImage, -90, "type5RoadTile", south, west, false},
    {T::type5Tiles_south, "type5Tiles_south", 2, kTurnImage, -90, "type5RoadTile", west, south, false},
    {T::type5Tiles_west_de2, "type5Tiles_west_de2", 2, kDeadEndImage, -90, "type5RoadTile", south, west, true},
    {T::type5Tiles_south_de2, "type5Tiles_south_de2", 2, kDeadEndImage, -90, "type5RoadTile", west, south, true},
    {T::type6Tiles_south, "type6Tiles_south", 2, kTurnImage, 180, "type6RoadTile", east, south, false},
    {T::type6Tiles_east, "type6Tiles_east", 2, kTurnImage, 180, "type6RoadTile", south, east, false},
    {T::type6Tiles_south_de2, "type6Tiles_south_de2", 2, kDeadEndImage, 180, "type6RoadTile", east, south, true},
    {T::type6Tiles_east_de2, "type6Tiles_east_de2", 2, kDeadEndImage, 180, "type6RoadTile", south, east, true},
    {T::type7Tiles_west, "type7Tiles_west", 3, kStraightImage, 90, "straightRoadTile", east, west, false},
    {T::type7Tiles_east, "type7Tiles_east", 3, kStraightImage, 90, "straightRoadTile", west, east, false},
}};

// Compares each row's type with its index, so swapping two rows or inserting an enumerator without
// its row in the same place stops the build instead of giving wrong lookups. It checks the order
// only, not the names.
constexpr bool inEnumOrder() {
  for (std::size_t i = 0; i < kTypes.size(); ++i) {
    if (static_cast<std::size_t>(kTypes[i].type) != i) return false;
  }
  return true;
}
static_assert(inEnumOrder());

}  // namespace

const std::array<TileTypeInfo, kTileTypeCount>& tileTypes() { return kTypes; }

// The enum value is the index and is not range-checked, so the type must be a real enumerator.
const TileTypeInfo& tileTypeInfo(TileType type) { return kTypes[static_cast<std::size_t>(type)]; }

// Compares the whole name, case included, row by row; an unknown name gives an empty result.
std::optional<TileType> tileTypeNamed(std::string_view name) {
  const auto* const it =
      std::find_if(kTypes.begin(), kTypes.end(), [name](const TileTypeInfo& t) { return t.name == name; });
  if (it == kTypes.end()) return std::nullopt;
  return it->type;
}

// A type that is no dead end comes back unchanged. For type3Tiles_west_de2 the name has 19
// characters; taking off the 4 of the suffix leaves type3Tiles_west, which is looked up.
TileType baseTileType(TileType type) {
  const TileTypeInfo& info = tileTypeInfo(type);
  if (!info.isDeadEnd) return type;
  constexpr std::string_view kSuffix = "_de2";
  // Dereferenced without a test, which relies on each dead-end name being an existing name plus
  // the suffix; a new dead-end row needs its base row too.
  return *tileTypeNamed(info.name.substr(0, info.name.size() - kSuffix.size()));
}

}  // namespace rw

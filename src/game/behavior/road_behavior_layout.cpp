/*
 * Gives the fixed offsets and rotations for a corner's sensors and decoy, from two tables.
 * turnLayout goes by the way through the tile, after mapping the type to its base type, while
 * barrierLayout goes by behaviour key, since both ways through a corner have the same closed
 * sides. A type outside the tables gives nullopt.
 */
#include "src/game/behavior/road_behavior_layout.hpp"

#include <string_view>

namespace rw {
namespace {

constexpr double kAreaOffset = 200;
constexpr double kBarrierOffset = 350;
constexpr double kTile = 1024;

std::optional<TurnLayout> plainTurnLayout(TileType type) {
  using enum TileType;
  using enum Turn;
  switch (type) {
    // The type 3 corner is closed to the north and west, so its turn area stands south (y 200) or
    // east (x 200), on the side the road comes in by.
    case type3Tiles_west: return TurnLayout{right, 0, {0, kAreaOffset}, 0, 1};
    case type3Tiles_north: return TurnLayout{left, 90, {kAreaOffset, 0}, 90, -1};
    case type4Tiles_east: return TurnLayout{left, 0, {0, kAreaOffset}, 0, 1};
    case type4Tiles_north: return TurnLayout{right, 90, {-kAreaOffset, 0}, 90, 1};
    case type5Tiles_west: return TurnLayout{left, 0, {0, -kAreaOffset}, 0, -1};
    case type5Tiles_south: return TurnLayout{right, 90, {kAreaOffset, 0}, 90, -1};
    case type6Tiles_east: return TurnLayout{right, 0, {0, -kAreaOffset}, 0, -1};
    case type6Tiles_south: return TurnLayout{left, 90, {-kAreaOffset, 0}, 90, 1};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<TurnLayout> turnLayout(TileType type) { return plainTurnLayout(baseTileType(type)); }

std::optional<BarrierLayout> barrierLayout(TileType type) {
  const std::string_view key = tileTypeInfo(type).behaviorKey;
  // The decoy's centre is one whole tile away, here past barrier1: the barrier stands at y -350,
  // and the decoy at y -1024 meets this tile's edge at -512.
  if (key == "type3RoadTile") return BarrierLayout{{0, -kBarrierOffset}, {-kBarrierOffset, 0}, {0, -kTile}, 0};
  if (key == "type4RoadTile") return BarrierLayout{{0, -kBarrierOffset}, {kBarrierOffset, 0}, {kTile, 0}, 90};
  if (key == "type5RoadTile") return BarrierLayout{{0, kBarrierOffset}, {-kBarrierOffset, 0}, {-kTile, 0}, -90};
  if (key == "type6RoadTile") return BarrierLayout{{0, kBarrierOffset}, {kBarrierOffset, 0}, {0, kTile}, 180};
  return std::nullopt;
}

}  // namespace rw

#pragma once

#include <optional>

#include "engine/geometry.hpp"
#include "src/types/road_tile_types.hpp"

namespace rw {

// Where a corner's sensors and decoy stand on a turn tile, as offsets from the
// tile's centre in the unrotated world.

// A turn as the driver sees it, and the turnDirection its swipe asks for.
enum class Turn { left, right };
constexpr int turnDirection(Turn turn) { return turn == Turn::right ? -90 : 90; }

// Depends on the road's way through the tile.
struct TurnLayout {
  Turn turn;
  // The pivot line lies on the centre, across the arriving lane.
  double pivotRotation;
  // The turn area stands 200 toward the entry side, its stripes running out
  // toward the entry.
  eng::Vec2 areaOffset;
  double areaRotation;
  double areaYScale;
};

// Depends on the tile's shape (3 to 6): the barriers across the two closed
// sides, and the decoy square beyond one of them where a dead end shows a
// straight.
struct BarrierLayout {
  // Horizontal, across the north or south arm.
  eng::Vec2 barrier1;
  // Vertical, across the west or east arm.
  eng::Vec2 barrier2;
  eng::Vec2 extension;
  double extensionRotation;
};

inline constexpr double kBarrier1Rotation = 0;
inline constexpr double kBarrier2Rotation = 90;

// Absent for straights and the start tile; a dead end has its corner's layout.
std::optional<TurnLayout> turnLayout(TileType type);
std::optional<BarrierLayout> barrierLayout(TileType type);

}  // namespace rw

#pragma once

#include <optional>
#include <vector>

#include "engine/display_object.hpp"
#include "engine/frame_listeners.hpp"
#include "engine/geometry.hpp"
#include "src/types/side.hpp"

namespace rw {

class GameObject;

// What the road stream keeps on the roadway object.
struct FdRoadwayState {
  // Tiles in play, oldest first, and the centre each was laid at.
  std::vector<eng::Ref<GameObject>> objects;
  std::vector<eng::Vec2> tileLocations;
  // Entry side of the next tile.
  Side roadInDirection = Side::south;
  // Centre of the tile laid last; absent before the first.
  std::optional<eng::Vec2> prevTile;
  double tileWidth = 0;
  double tileHeight = 0;
  // The level of the tile laid last.
  int difficulty = 1;
  // The current window: turns chosen and tiles laid.
  int numTurnsUsed = 0;
  int numTilesUsed = 0;
  // The oldest tile is hidden and goes back to the pool on the next frame.
  bool isDeleting = false;
  eng::FrameListenerHandle frameListener;
};

}  // namespace rw

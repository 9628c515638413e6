#pragma once

#include <array>
#include <optional>

#include "engine/display_object.hpp"
#include "engine/image.hpp"

namespace rw {

// Where a turn area stands with the car.
enum class TurnAreaStatus { idle, enabled, disabled };

// What the behaviours of the "obstacles" library keep on each object, for their own
// use only. So far the turn sensors' state.
struct ObstaclesState {
  // A sensor acts only while placed on a tile.
  bool active = false;
  // The pivot has fired for this placement.
  bool activated = false;
  std::optional<TurnAreaStatus> status;
  // The turn area's stripe images tile1 to tile4, nearest the corner first.
  std::array<eng::Ref<eng::Image>, 4> tiles;
};

}  // namespace rw

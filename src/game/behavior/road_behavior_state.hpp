#pragma once

#include <optional>

#include "engine/display_object.hpp"
#include "engine/image.hpp"

namespace rw {

class GameObject;

// The four sensors of one corner, lent by the tile pool to a turn tile.
struct TurnElementSet {
  eng::Ref<GameObject> barrier1;
  eng::Ref<GameObject> barrier2;
  eng::Ref<GameObject> pivot;
  eng::Ref<GameObject> area;
};

// What the road tile behaviours keep on a tile.
struct RoadBehaviorState {
  // Held while a turn tile is on the road; the road stream hands it back.
  std::optional<TurnElementSet> turnElementSet;
  // A dead end's decoy straight beyond its closed side.
  eng::Ref<eng::Image> roadExtension;
  // The start tile's start line.
  eng::Ref<eng::Image> startLineImg;
};

}  // namespace rw

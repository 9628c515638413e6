#pragma once

#include <optional>

#include "engine/display_object.hpp"
#include "engine/image.hpp"

namespace rw {

class ObjectDef;

// The four sensors of one corner, lent by the tile pool to a turn tile.
struct TurnElementSet {
  eng::Ref<ObjectDef> barrier1;
  eng::Ref<ObjectDef> barrier2;
  eng::Ref<ObjectDef> pivot;
  eng::Ref<ObjectDef> area;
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

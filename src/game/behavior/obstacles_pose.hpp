#pragma once

#include <optional>

#include "data/level_data/obstacle_data.hpp"
#include "engine/geometry.hpp"
#include "src/types/side.hpp"

namespace rw {

// How one placement of a layout stands in the world; an absent scale leaves
// the object's own.
struct PlacedPose {
  double x = 0;
  double y = 0;
  double rotation = 0;
  std::optional<double> xScale;
  std::optional<double> yScale;

  bool operator==(const PlacedPose&) const = default;
};

// Where and how a placement of that kind stands on a straight tile centred
// at `centre` whose road leads on to the side nextStart. A west-east tile
// takes the offsets swapped. Dumpers, trees and streetlamps are turned to
// stand upright for the driver whatever the heading, and mirrored when the
// layout shows mirrored; the others keep a rotation the layout gives, and
// otherwise lie across a west-east tile.
PlacedPose poseOnTile(LayoutKind kind, const Placement& placement, eng::Vec2 centre, Side nextStart);

}  // namespace rw

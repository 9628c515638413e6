/*
 * Computes where a placement stands from the tile centre, the placement's offsets and the side the
 * road leads to. The position is worked out first and alike for all kinds; the kind then decides
 * rotation and scale, with dumpers, trees and streetlamps handed to standUpright. The result
 * depends on the arguments alone.
 */
#include "src/game/behavior/obstacles_pose.hpp"

namespace rw {
namespace {

bool isWestEast(Side nextStart) { return nextStart == Side::west || nextStart == Side::east; }

// Dumpers, trees and streetlamps: the turn that puts them upright for a car
// heading through the tile, and their mirroring.
void standUpright(LayoutKind kind, const Placement& p, Side nextStart, PlacedPose& pose) {
  // The placement's own rotation is not read for these kinds; the heading alone sets the angle.
  switch (nextStart) {
    case Side::south:
      pose.rotation = 0;
      pose.xScale = p.xScale.value_or(1);
      return;
    case Side::north:
      pose.rotation = 180;
      // A dumper or tree written without a side keeps xScale 1 here.
      pose.xScale = -p.xScale.value_or(kind == LayoutKind::streetlamp ? 1 : -1);
      return;
    case Side::west:
      pose.rotation = 90;
      pose.xScale = p.xScale.value_or(1);
      return;
    // Negates like north, but the default is 1 for all three kinds, so a dumper without a side
    // gets -1 here and 1 on a north tile.
    case Side::east:
      pose.rotation = -90;
      pose.xScale = -p.xScale.value_or(1);
      return;
  }
}

}  // namespace

PlacedPose poseOnTile(LayoutKind kind, const Placement& p, eng::Vec2 centre, Side nextStart) {
  const bool across = isWestEast(nextStart);
  PlacedPose pose;
  // With centre (360, 500) and offsets x 100, y -40, a west-east tile gives (320, 600) and a
  // north-south one (460, 460).
  pose.x = centre.x + (across ? p.y : p.x);
  pose.y = centre.y + (across ? p.x : p.y);
  switch (kind) {
    case LayoutKind::coins: pose.rotation = p.rotation.value_or(across ? 90 : 0); return pose;
    case LayoutKind::trash:
    case LayoutKind::puddle:
      pose.rotation = p.rotation.value_or(across ? 90 : 0);
      pose.xScale = p.xScale.value_or(1);
      pose.yScale = p.yScale.value_or(1);
      return pose;
    case LayoutKind::dumper:
      // Set here because standUpright fills only rotation and xScale; trees and streetlamps keep
      // their own yScale.
      pose.yScale = p.yScale.value_or(1);
      standUpright(kind, p, nextStart, pose);
      return pose;
    case LayoutKind::tree:
    case LayoutKind::streetlamp: standUpright(kind, p, nextStart, pose); return pose;
    case LayoutKind::billboards:
    case LayoutKind::buildings:
    case LayoutKind::fountains:
    case LayoutKind::paloTrees:
    case LayoutKind::standingTrees:
    case LayoutKind::rocks:
    // The quarter turn is added to the layout's rotation, not used in its place: 30 becomes 120 on
    // a west-east tile, where a coin given 30 stays at 30.
    case LayoutKind::lampPost: pose.rotation = p.rotation.value_or(0) + (across ? 90 : 0); return pose;
  }
  return pose;
}

}  // namespace rw

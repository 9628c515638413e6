#include "src/game/behavior/obstacles_pose.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

namespace rw {
namespace {

constexpr eng::Vec2 kCentre{1000, 2000};

Placement at(double x, double y, std::optional<double> rotation = std::nullopt,
             std::optional<double> xScale = std::nullopt, std::optional<double> yScale = std::nullopt) {
  return {x, y, rotation, xScale, yScale};
}

const char* sideName(Side s) {
  switch (s) {
    case Side::south: return "south";
    case Side::north: return "north";
    case Side::west: return "west";
    case Side::east: return "east";
  }
  return "?";
}

struct Case {
  LayoutKind kind;
  Placement placement;
  Side nextStart;
  PlacedPose pose;
};

void expectPoses(std::span<const Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("kind ") + std::to_string(int(c.kind)) + " on " + sideName(c.nextStart));
    EXPECT_EQ(poseOnTile(c.kind, c.placement, kCentre, c.nextStart), c.pose);
  }
}

// Dumpers, trees and streetlamps stand upright for the driver on every side
// and keep their side of the road; the written rotation is ignored.
TEST(ObstaclePose, DumpersTreesAndStreetlampsTurnUprightByTheTilesSide) {
  const Case cases[] = {
      // The dumper of level 1's first layout.
      {LayoutKind::dumper, at(104, -390, 45, 1), Side::south, {1104, 1610, 0, 1, 1}},
      {LayoutKind::dumper, at(104, -390, 45, 1), Side::north, {1104, 1610, 180, -1, 1}},
      {LayoutKind::dumper, at(104, -390, 45, 1), Side::west, {610, 2104, 90, 1, 1}},
      {LayoutKind::dumper, at(104, -390, 45, 1), Side::east, {610, 2104, -90, -1, 1}},
      {LayoutKind::dumper, at(0, 0, std::nullopt, -1, 2), Side::east, {1000, 2000, -90, 1, 2}},
      // The tree of level 1's third layout.
      {LayoutKind::tree, at(-200, -325, std::nullopt, -1), Side::south, {800, 1675, 0, -1, std::nullopt}},
      {LayoutKind::tree, at(-200, -325, std::nullopt, -1), Side::north, {800, 1675, 180, 1, std::nullopt}},
      {LayoutKind::tree, at(-200, -325, std::nullopt, -1), Side::west, {675, 1800, 90, -1, std::nullopt}},
      {LayoutKind::tree, at(-200, -325, std::nullopt, -1), Side::east, {675, 1800, -90, 1, std::nullopt}},
      // Without a side written, a dumper or tree heading south stays unmirrored,
      // a streetlamp does not.
      {LayoutKind::tree, at(0, 0), Side::north, {1000, 2000, 180, 1, std::nullopt}},
      {LayoutKind::streetlamp, at(0, 0), Side::north, {1000, 2000, 180, -1, std::nullopt}},
      {LayoutKind::streetlamp, at(-150, 0, std::nullopt, -1), Side::south, {850, 2000, 0, -1, std::nullopt}},
      {LayoutKind::streetlamp, at(-150, 0, std::nullopt, -1), Side::north, {850, 2000, 180, 1, std::nullopt}},
      {LayoutKind::streetlamp, at(-150, 0, std::nullopt, -1), Side::west, {1000, 1850, 90, -1, std::nullopt}},
      {LayoutKind::streetlamp, at(-150, 0, std::nullopt, -1), Side::east, {1000, 1850, -90, 1, std::nullopt}},
  };
  expectPoses(cases);
}

// Coins, drains and puddles lie across a west-east tile unless turned in the
// layout; pictures add a quarter turn there; both take the offsets swapped.
TEST(ObstaclePose, OtherKindsTakeTheirRotationOrLieAcrossWestEastTiles) {
  const Case cases[] = {
      {LayoutKind::coins, at(-100, 200), Side::north, {900, 2200, 0, std::nullopt, std::nullopt}},
      {LayoutKind::coins, at(-100, 200), Side::west, {1200, 1900, 90, std::nullopt, std::nullopt}},
      {LayoutKind::coins, at(-100, 200, 30), Side::east, {1200, 1900, 30, std::nullopt, std::nullopt}},
      {LayoutKind::trash, at(178, 80, std::nullopt, -1), Side::south, {1178, 2080, 0, -1, 1}},
      {LayoutKind::trash, at(178, 80, std::nullopt, -1), Side::east, {1080, 2178, 90, -1, 1}},
      {LayoutKind::puddle, at(100, 300, std::nullopt, std::nullopt, 2), Side::west, {1300, 2100, 90, 1, 2}},
      {LayoutKind::buildings, at(390, -50, 180), Side::south, {1390, 1950, 180, std::nullopt, std::nullopt}},
      {LayoutKind::buildings, at(390, -50, 180), Side::west, {950, 2390, 270, std::nullopt, std::nullopt}},
      // A lamp post reads no side: it stands like any other picture.
      {LayoutKind::lampPost, at(-190, -290, std::nullopt, -1), Side::east, {710, 1810, 90, std::nullopt, std::nullopt}},
  };
  expectPoses(cases);
}

}  // namespace
}  // namespace rw

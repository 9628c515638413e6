#pragma once

#include <array>
#include <optional>
#include <vector>

namespace rw {

// What a layout can set out on a straight tile: six obstacles, each served by
// a pool of game objects, and seven kinds of roadside pictures.
enum class LayoutKind {
  coins,
  trash,
  dumper,
  tree,
  streetlamp,
  puddle,
  billboards,
  buildings,
  fountains,
  paloTrees,
  standingTrees,
  rocks,
  lampPost,
};

// Offsets from the tile's centre, written for a tile whose road runs
// south-north: x negative toward the west, y negative toward the north (ahead
// when driving north). Each kind reads only some of the optional fields.
struct Placement {
  double x = 0;
  double y = 0;
  std::optional<double> rotation;
  std::optional<double> xScale;
  std::optional<double> yScale;
};

struct KindPlacements {
  LayoutKind kind;
  std::vector<Placement> placements;
};

// One layout (obstacleSet): the kinds it places, in their stored order.
using ObstacleSet = std::vector<KindPlacements>;

// One difficulty level ("difficulty_" followed by its number).
struct ObstacleLevel {
  // Layouts for straight tiles; one is drawn at random for each tile.
  std::vector<ObstacleSet> straight;
};

inline constexpr int kObstacleLevels = 6;

struct ObstacleData {
  std::array<ObstacleLevel, kObstacleLevels> levels;

  // Null outside 1..6.
  const ObstacleLevel* level(int difficulty) const;
};

// A fresh copy of the layouts.
ObstacleData obstacleData();

}  // namespace rw

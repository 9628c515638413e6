#pragma once

// What a driver sees of the road, in screen units (the world stands turned so
// that the car drives up the screen): what would crash the car, and where the
// next corner's swipe window begins.

#include <optional>
#include <vector>

#include "data/constants/constants.hpp"
#include "scenes/dodge_planner.hpp"
#include "src/game/behavior/obstacles_state.hpp"
#include "src/game/behavior/road_behavior_layout.hpp"
#include "src/game/behavior/player_stats_tracker.hpp"
#include "src/game/game.hpp"
#include "src/game/object_def.hpp"
#include "src/game/road_obstacle_manager.hpp"
#include "src/game/road_tile_types.hpp"

namespace rw::test {

struct RoadAhead {
  // Fallen trees' and streetlamps' hit shapes. Coins, drains and dumpers only
  // pay.
  std::vector<eng::Bounds> hazards;
  // Puddles still to leave. At the car's speed now or after its next
  // speed-up, entering one crashes the car, or only makes it skid.
  std::vector<DodgeView::Puddle> puddles;
  // How far the car drives before its next speed-up.
  double speedUpIn = 0;
  // The nearest corner whose world turn is still to come.
  struct Corner {
    // How far above the car's top its turn area ends (0 once entered), how
    // far above the car's bottom it begins (the swipe window closes when the
    // car has passed it), and how far above the car's centre its pivot line
    // lies.
    double areaIn = 0;
    double areaOutIn = 0;
    double pivotIn = 0;
    // The corner tile's centre.
    eng::Vec2 centre;
    Turn turn = Turn::left;
  };
  std::optional<Corner> corner;
  // The shown start and straight tiles: they grant the car room to slide
  // (after a corner, one that lies beside it on the screen may take it away).
  std::vector<eng::Bounds> slideTiles;
};

inline RoadAhead roadAhead(const Game& game) {
  RoadAhead ahead;
  const ObjectDef& car = *game.player;
  for (const eng::Ref<ObjectDef>& obj : game.objects) {
    if (!obj->obstacleType || !obj->isVisible()) continue;
    const ObstaclesState& s = obj->state.obstacles;
    const std::optional<ObstacleKind> kind = obstacleKindNamed(*obj->obstacleType);
    if ((kind == ObstacleKind::trees || kind == ObstacleKind::streetlamps) && s.collisionArea) {
      ahead.hazards.push_back(s.collisionArea->contentBounds());
    }
    if (kind == ObstacleKind::puddles && s.puddleStatus != PuddleStatus::disabled) {
      const double speed = car.move_vel_y.value_or(0);
      const double limit = obj->speedThreshold.value_or(0);
      ahead.puddles.push_back({obj->contentBounds(), speed < limit, spedUp(speed) < limit,
                               s.puddleStatus == PuddleStatus::enabled});
    }
  }
  const double nextSpeedUp = car.state.player.lastSpeedUpDistance + kConstants.SPEED_INCREASE_DIST;
  ahead.speedUpIn = (nextSpeedUp - car.totalFeetTraveled) * kConstants.PIXELS_PER_FOOT;
  if (!game.roadway) return ahead;
  const eng::Bounds p = car.contentBounds();
  for (const eng::Ref<ObjectDef>& tile : game.roadway->state.fd_roadway.objects) {
    const std::optional<TileType> type = tile->tileType ? tileTypeNamed(*tile->tileType) : std::nullopt;
    if (tile->isVisible() && type && !turnLayout(*type)) ahead.slideTiles.push_back(tile->contentBounds());
    const auto& set = tile->state.roadBehavior.turnElementSet;
    const std::optional<TurnLayout> layout = type ? turnLayout(*type) : std::nullopt;
    if (!set || !layout || !set->pivot->state.obstacles.active || set->pivot->state.obstacles.activated) continue;
    const eng::Bounds t = tile->contentBounds();
    // Another corner's, on a road that runs across the screen, is not ahead.
    if (t.xMax < p.xMin || t.xMin > p.xMax) continue;
    // A pivot just crossed turns the world on the next frame, after the car
    // moved in it; one left far behind was missed.
    const double pivotIn = p.centerY() - set->pivot->contentBounds().yMin;
    if (pivotIn < -p.height() || (ahead.corner && ahead.corner->pivotIn < pivotIn)) continue;
    const ObstaclesState& area = set->area->state.obstacles;
    const bool entered = area.status == TurnAreaStatus::enabled || area.status == TurnAreaStatus::disabled;
    const eng::Bounds a = set->area->contentBounds();
    ahead.corner = RoadAhead::Corner{entered ? 0 : std::max(0.0, p.yMin - a.yMax), std::max(0.0, p.yMax - a.yMin),
                                     std::max(0.0, pivotIn), {t.centerX(), t.centerY()}, layout->turn};
  }
  return ahead;
}

}  // namespace rw::test

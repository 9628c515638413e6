#pragma once

// What a driver sees of the road ahead, as the planner wants it
// (dodge_planner.hpp), in screen units: the world stands turned so that the
// car drives up the screen.

#include <algorithm>
#include <optional>

#include "data/constants/constants.hpp"
#include "scenes/dodge_planner.hpp"
#include "src/game/behavior/obstacles_state.hpp"
#include "src/game/behavior/player_stats_tracker.hpp"
#include "src/game/behavior/road_behavior_layout.hpp"
#include "src/game/game.hpp"
#include "src/game/game_object.hpp"
#include "src/game/road_obstacle_manager.hpp"
#include "src/types/road_tile_types.hpp"

namespace rw::test {

// The view's road: hazards (coins, drains and dumpers only pay), puddles still
// to leave, the next speed-up, the tiles that grant room to slide, and the
// nearest corner whose world turn is still to come. The car's own fields are
// left to the caller.
inline DodgeView roadAhead(const Game& game) {
  DodgeView view;
  const GameObject& car = *game.player;
  const double speed = car.move_vel_y.value_or(0);
  for (const eng::Ref<GameObject>& obj : game.objects) {
    if (!obj->obstacleType || !obj->isVisible()) continue;
    const ObstaclesState& s = obj->state.obstacles;
    const std::optional<ObstacleKind> kind = obstacleKindNamed(*obj->obstacleType);
    if ((kind == ObstacleKind::trees || kind == ObstacleKind::streetlamps) && s.collisionArea) {
      view.hazards.push_back(s.collisionArea->contentBounds());
    }
    if (kind == ObstacleKind::puddles && s.puddleStatus != PuddleStatus::disabled) {
      const double limit = obj->speedThreshold.value_or(0);
      view.puddles.push_back(
          {obj->contentBounds(), speed < limit, spedUp(speed) < limit, s.puddleStatus == PuddleStatus::enabled});
    }
  }
  const double nextSpeedUp = car.state.player.lastSpeedUpDistance + kConstants.SPEED_INCREASE_DIST;
  view.speedUpIn = (nextSpeedUp - car.totalFeetTraveled) * kConstants.PIXELS_PER_FOOT;
  if (!game.roadway) return view;

  const eng::Bounds p = car.contentBounds();
  for (const eng::Ref<GameObject>& tile : game.roadway->state.fd_roadway.objects) {
    const std::optional<TileType> type = tile->tileType ? tileTypeNamed(*tile->tileType) : std::nullopt;
    const std::optional<TurnLayout> layout = type ? turnLayout(*type) : std::nullopt;
    if (tile->isVisible() && type && !layout) view.slideTiles.push_back(tile->contentBounds());
    const auto& set = tile->state.roadBehavior.turnElementSet;
    if (!set || !layout || !set->pivot->state.obstacles.active || set->pivot->state.obstacles.activated) continue;
    const eng::Bounds t = tile->contentBounds();
    // Another corner's, on a road that runs across the screen, is not ahead.
    if (t.xMax < p.xMin || t.xMin > p.xMax) continue;
    // A pivot just crossed turns the world on the next frame, after the car
    // moved in it; one left far behind was missed.
    const double pivotIn = p.centerY() - set->pivot->contentBounds().yMin;
    if (pivotIn < -p.height() || (view.corner && view.corner->pivotIn < pivotIn)) continue;
    const std::optional<TurnAreaStatus> status = set->area->state.obstacles.status;
    const bool entered = status == TurnAreaStatus::enabled || status == TurnAreaStatus::disabled;
    const eng::Bounds a = set->area->contentBounds();
    view.corner = DodgeView::Corner{entered ? 0 : std::max(0.0, p.yMin - a.yMax),
                                    std::max(0.0, p.yMax - a.yMin),
                                    std::max(0.0, pivotIn),
                                    {t.centerX(), t.centerY()},
                                    layout->turn == Turn::left};
  }
  return view;
}

}  // namespace rw::test

#pragma once

// A player who knows the road: while the car is inside a corner's turn area,
// one swipe the way that corner goes.

#include <optional>

#include "engine/input.hpp"
#include "src/game/behavior/obstacles_state.hpp"
#include "src/game/behavior/road_behavior_layout.hpp"
#include "src/game/game.hpp"
#include "src/game/object_def.hpp"
#include "src/game/road_tile_types.hpp"

namespace rw::test {

// The way the corner whose turn area holds the car goes, if one does.
inline std::optional<Turn> cornerUnderCar(const Game& game) {
  if (!game.roadway) return std::nullopt;
  for (const eng::Ref<ObjectDef>& tile : game.roadway->state.fd_roadway.objects) {
    const auto& set = tile->state.roadBehavior.turnElementSet;
    if (!set || set->area->state.obstacles.status != TurnAreaStatus::enabled) continue;
    const std::optional<TileType> type = tile->tileType ? tileTypeNamed(*tile->tileType) : std::nullopt;
    const std::optional<TurnLayout> layout = type ? turnLayout(*type) : std::nullopt;
    if (layout) return layout->turn;
  }
  return std::nullopt;
}

class CornerDriver {
 public:
  // Call once a frame; swipes at most once per turn area.
  void step(Game& game, eng::Input& input) {
    const bool inside = game.player && game.player->turnEnabled;
    if (inside && !swiped_) {
      if (const std::optional<Turn> turn = cornerUnderCar(game)) {
        const double dx = *turn == Turn::right ? kSwipe : -kSwipe;
        input.touch().feed(eng::TouchPhase::began, kFinger, {kStartX, kStartY});
        input.touch().feed(eng::TouchPhase::moved, kFinger, {kStartX + dx / 2, kStartY});
        input.touch().feed(eng::TouchPhase::ended, kFinger, {kStartX + dx, kStartY});
        swiped_ = true;
        ++swipes_;
      }
    }
    if (!inside) swiped_ = false;
  }
  int swipes() const { return swipes_; }

 private:
  static constexpr double kSwipe = 300;
  static constexpr double kStartX = 320;
  static constexpr double kStartY = 500;
  static constexpr eng::TouchId kFinger = 7;
  bool swiped_ = false;
  int swipes_ = 0;
};

}  // namespace rw::test

#pragma once

// A player who knows the road: while the car is inside a corner's turn area,
// one swipe the way that corner goes.

#include <optional>

#include "engine/input.hpp"
#include "src/game/behavior/obstacles_state.hpp"
#include "src/game/behavior/road_behavior_layout.hpp"
#include "src/game/game.hpp"
#include "src/game/game_object.hpp"
#include "src/types/road_tile_types.hpp"

namespace rw::test {

// The way the corner whose turn area holds the car goes, if one does.
inline std::optional<Turn> cornerUnderCar(const Game& game) {
  if (!game.roadway) return std::nullopt;
  for (const eng::Ref<GameObject>& tile : game.roadway->state.fd_roadway.objects) {
    const auto& set = tile->state.roadBehavior.turnElementSet;
    if (!set || set->area->state.obstacles.status != TurnAreaStatus::enabled) continue;
    const std::optional<TileType> type = tile->tileType ? tileTypeNamed(*tile->tileType) : std::nullopt;
    const std::optional<TurnLayout> layout = type ? turnLayout(*type) : std::nullopt;
    if (layout) return layout->turn;
  }
  return std::nullopt;
}

// Inside a turn area, past it with a swipe waiting for the pivot, or turning.
inline bool cornerUnderWay(const Game& game) {
  const GameObject& car = *game.player;
  return car.turnEnabled || car.turnDirection || game.curState == RunState::rotating;
}

class CornerDriver {
 public:
  // Where a swipe starts and ends, in content units.
  static constexpr eng::Vec2 kSwipeFrom{320, 500};
  static constexpr eng::Vec2 swipeTo(Turn turn) {
    return {kSwipeFrom.x + (turn == Turn::right ? kSwipe : -kSwipe), kSwipeFrom.y};
  }

  // Call once a frame: the way to swipe now, at most once per turn area.
  std::optional<Turn> swipeDue(const Game& game) {
    const bool inside = game.player && game.player->turnEnabled;
    std::optional<Turn> due;
    if (inside && !swiped_) due = cornerUnderCar(game);
    if (due) {
      swiped_ = true;
      ++swipes_;
    }
    if (!inside) swiped_ = false;
    return due;
  }

  // Call once a frame: a swipe that is due goes straight to the touch screen.
  void step(const Game& game, eng::Input& input) {
    const std::optional<Turn> turn = swipeDue(game);
    if (!turn) return;
    const eng::Vec2 to = swipeTo(*turn);
    input.touch().feed(eng::TouchPhase::began, kFinger, kSwipeFrom);
    input.touch().feed(eng::TouchPhase::moved, kFinger, {(kSwipeFrom.x + to.x) / 2, to.y});
    input.touch().feed(eng::TouchPhase::ended, kFinger, to);
  }
  int swipes() const { return swipes_; }

 private:
  static constexpr double kSwipe = 300;
  static constexpr eng::TouchId kFinger = 7;
  bool swiped_ = false;
  int swipes_ = 0;
};

}  // namespace rw::test

#pragma once

#include <array>
#include <optional>

#include "engine/display_object.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "engine/touch.hpp"
#include "engine/tweens.hpp"
#include "src/game/bounded_list.hpp"
#include "src/game/decoration.hpp"

namespace rw {

class GameObject;

// Where a turn area stands with the car.
enum class TurnAreaStatus { idle, enabled, disabled };

// Where a puddle stands with the car: not reached yet, under the car, left behind.
enum class PuddleStatus { waiting, enabled, disabled };

// The most that one layout sets out on a tile, of obstacles and of pictures.
inline constexpr std::size_t kMostPlacedPerTile = 16;

// What the behaviours of the "obstacles" library keep on each object, for their own
// use only.
struct ObstaclesState {
  // Turn sensors. A sensor acts only while placed on a tile.
  bool active = false;
  // The pivot has fired for this placement.
  bool activated = false;
  std::optional<TurnAreaStatus> status;
  // The turn area's stripe images tile1 to tile4, nearest the corner first.
  std::array<eng::Ref<eng::Image>, 4> tiles;

  // Coins, drains and dumpers: picked up or tapped since the last reset. The
  // obstacle pool reads it when the object comes back.
  bool collected = false;
  // Coins, trees and streetlamps: what of them the car must touch.
  eng::Ref<eng::Shape> collisionArea;
  // A collected coin's fade-out.
  eng::TweenHandle fade;

  // Drains and dumpers: the floating "+$N" in screen space, and whether a tap
  // still counts (until the next reset).
  eng::Ref<eng::Text> bonusCoins;
  bool acceptsTap = false;
  eng::TouchListenerHandle touch;

  // Puddles.
  PuddleStatus puddleStatus = PuddleStatus::waiting;
  // Entered too fast: the run ends when the car leaves the puddle.
  bool puddle_game_over = false;

  // Straight tiles: what their layout took from the pools, in placement
  // order, from addObstacles until removeObstacles.
  bool hasPlacements = false;
  BoundedList<eng::Ref<GameObject>, kMostPlacedPerTile> obstacles;
  BoundedList<Decoration, kMostPlacedPerTile> decorations;
};

}  // namespace rw

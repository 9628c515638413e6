#pragma once

#include "src/game/behavior/animation_state.hpp"
#include "src/game/behavior/basic_state.hpp"
#include "src/game/behavior/controls_state.hpp"
#include "src/game/behavior/fd_roadway_state.hpp"
#include "src/game/behavior/obstacles_state.hpp"
#include "src/game/behavior/player_state.hpp"
#include "src/game/behavior/road_behavior_state.hpp"

namespace rw {

// Every behaviour library's private per-object state, one member per library,
// named after its `type`. Each object holds one of these by value.
struct BhvrStates {
  BasicState basic;
  ControlsState controls;
  PlayerState player;
  AnimationState animation;
  FdRoadwayState fd_roadway;
  RoadBehaviorState roadBehavior;
  ObstaclesState obstacles;
};

}  // namespace rw

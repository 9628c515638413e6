#pragma once

// The three sensors that make a corner work: the striped turn area that
// opens the swipe window (turnArea), the line across the road at the corner
// that turns the world (turnPivot) and the lines across the closed sides that
// end the run (turnBarrier). The obstacles library (obstacles.hpp) holds them
// with the pickups and hazards.

#include "src/game/bhvr_def.hpp"
#include "src/game/game_object.hpp"

namespace rw::obstacles_turn {

BhvrDef turnArea();
void resetTurnArea(GameObject& area);
BhvrDef turnPivot();
BhvrDef turnBarrier();
// The reset hook of pivots and barriers (and the unused decoration): the
// sensor is placed and in play. deactivate is the hide hook's part.
void activate(GameObject& sensor);
void deactivate(GameObject& sensor);

}  // namespace rw::obstacles_turn

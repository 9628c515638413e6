#pragma once

// What ends a run on the road: a fallen tree or streetlamp the car touches
// (treeHit, streetlampHit), and a puddle entered too fast (puddleHit), which
// otherwise only makes the car skid.

#include "src/game/bhvr_def.hpp"

namespace rw::obstacles_hazards {

BhvrDef treeHit();
BhvrDef streetlampHit();
// The reset hook of both: in play.
void resetFallen(GameObject& obj);

BhvrDef puddleHit();
void resetPuddle(GameObject& puddle);

}  // namespace rw::obstacles_hazards

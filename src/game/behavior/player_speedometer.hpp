#pragma once

// speedometer: a needle on a dial at the bottom of the screen, left of
// centre, redrawn whenever the speed changes.

#include "src/game/bhvr_def.hpp"

namespace rw {

BhvrDef speedometer();

// Degrees for a speed in units per second (negative forward): minRotation at
// rest, 180 degrees more at maxSpeedMph. Not clamped.
double needleRotation(double minRotation, double maxSpeedMph, double speed);

}  // namespace rw

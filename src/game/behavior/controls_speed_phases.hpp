#pragma once

// The vehicle's speed phases: the brake (slow down to a quarter, hold, speed
// up again), the start ramp and the bus-pass stop. Speeds are in units per
// second, negative forward; times in ms.
//
// Every ramp runs on one clock (event_cume) from the speed recorded in
// preBrakeSpeed. A start or a stop request first ends whatever phase is
// under way (a start ends a stop too), so that no two ramps ever share the
// clock (a stop that met a speed ramp would otherwise hold the car at 0 for
// good) and so that the next brake after a rescue sounds and hides the
// tyres like any other.

#include "src/game/behavior/controls_state.hpp"
#include "src/game/object_fields.hpp"
#include "src/types/object_record.hpp"

namespace rw {

// What one frame of the phases asks of the world around the car.
struct SpeedPhaseNotes {
  // A brake's first frame: play "brakes" and hide the tyres.
  bool brakeBegan = false;
  // The tyres, hidden by a brake, are to be shown again.
  bool showTyres = false;
  // A slowing-down phase ran this frame.
  bool slowing = false;
  // The slowing-down phase hit its safety limit and was ended.
  bool slowingTooLong = false;
  // The bus-pass stop has reached speed 0.
  bool stopped = false;
};

// The brake a downward swipe asks for, when braking is allowed: records the
// speed, starts slowing down and asks for the "Car_Stop" picture. True when
// it braked (the caller raises the rain gauge).
bool beginBrake(ObjectKeys& keys, ObjectFields& fields, ControlsState& state);

// One frame of the phases, in order: slowing down, holding, speeding up,
// the start, the stop. A phase that ends hands over within the same frame.
SpeedPhaseNotes stepSpeedPhases(ObjectKeys& keys, ObjectFields& fields, ControlsState& state, double dt);

}  // namespace rw

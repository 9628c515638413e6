/*
 * Computes the vehicle's forward speed through braking, holding, speeding up, starting and
 * stopping. beginBrake or a request field opens a phase, and stepSpeedPhases runs those whose
 * flags are set, each setting the flag of the next. They share event_cume, so a phase must reset
 * it when it ends. Side effects are not carried out here but returned as notes for the caller.
 */
#include "src/game/behavior/controls_speed_phases.hpp"

#include <algorithm>

namespace rw {
namespace {

constexpr double kHoldShare = 0.25;
constexpr double kSlowingLimitMs = 550;

// Capped at 1, so a long frame cannot carry a ramp past its end speed.
double progress(const ControlsState& state) { return std::min(state.event_cume / state.eventDuration, 1.0); }

void toHold(ObjectFields& fields, ControlsState& state) {
  state.event_cume = 0;
  fields.decelerating = false;
  state.drivingMissDaisy = true;
}

// Re-arms the brake sound; true when a brake had hidden the tyres.
bool rearmBrake(ControlsState& state) {
  const bool hidden = !state.brake_noise;
  state.brake_noise = true;
  return hidden;
}

// Back to cruise from wherever the phases stood.
bool endSpeedPhases(ObjectFields& fields, ControlsState& state) {
  fields.decelerating = false;
  state.drivingMissDaisy = false;
  state.accelerating = false;
  state.event_cume = 0;
  state.decelerating_dt = 0;
  return rearmBrake(state);
}

void slowDown(double& v, double pre, ObjectFields& fields, ControlsState& state, double dt, SpeedPhaseNotes& notes) {
  notes.slowing = true;
  if (state.brake_noise) {
    state.brake_noise = false;
    notes.brakeBegan = true;
  }
  state.event_cume += dt;
  // Forward is negative, so "less than" means faster. From -400 the ramp runs to -100: halfway
  // through eventDuration it gives -250, and the frame after it reaches -100 goes over to holding.
  if (v < kHoldShare * pre) {
    v = pre * (1 - (1 - kHoldShare) * progress(state));
  } else {
    toHold(fields, state);
  }
  state.decelerating_dt += dt;
  // A second clock, independent of eventDuration, ends the slowing even if the speed has not yet
  // reached a quarter.
  if (state.decelerating_dt > kSlowingLimitMs) {
    toHold(fields, state);
    state.decelerating_dt = 0;
    notes.slowingTooLong = true;
  }
}

void hold(ObjectFields& fields, ControlsState& state, double dt, SpeedPhaseNotes& notes) {
  state.event_cume += dt;
  if (state.event_cume <= state.eventDuration) return;
  state.event_cume = 0;
  state.drivingMissDaisy = false;
  state.accelerating = true;
  fields.animation = "Car_Static";
  fields.proAnimate = "moving";
  // rearmBrake stands first so that it runs even when showTyres is already true.
  notes.showTyres = rearmBrake(state) || notes.showTyres;
}

void speedUp(double& v, double pre, ControlsState& state, double dt) {
  state.decelerating_dt = 0;
  state.event_cume += dt;
  // From -100 back to -400, with -250 at the halfway point. After a start from 0 the first step
  // already jumps to a quarter of the target or more.
  if (v > pre) {
    v = pre * (kHoldShare + (1 - kHoldShare) * progress(state));
  } else {
    state.event_cume = 0;
    state.accelerating = false;
    // Braking comes back only here, once full speed is reached, so a new brake cannot cut into a
    // ramp.
    state.brakingAllowed = true;
  }
}

void start(double& v, ObjectFields& fields, ControlsState& state) {
  state.event_cume = 0;
  // The speed the object has at the request becomes the target of the ramp, so it is saved before
  // v is set to 0.
  fields.preBrakeSpeed = v;
  v = 0;
  fields.startMoving = false;
  state.accelerating = true;
  state.brakingAllowed = false;
}

void stop(double& v, double pre, ObjectFields& fields, ControlsState& state, double dt, SpeedPhaseNotes& notes) {
  state.brakingAllowed = false;
  state.event_cume += dt;
  // The frame that brings the speed to 0 still returns early; the next one finds v at 0 and
  // reports the stop.
  if (v < 0) {
    v = pre * (1 - progress(state));
    return;
  }
  state.event_cume = 0;
  fields.stopping = false;
  state.stopUnderWay = false;
  notes.stopped = true;
}

}  // namespace

bool beginBrake(ObjectKeys& keys, ObjectFields& fields, ControlsState& state) {
  if (!state.brakingAllowed) return false;
  state.brakingAllowed = false;
  state.event_cume = 0;
  fields.preBrakeSpeed = keys.move_vel_y.value_or(0);
  fields.decelerating = true;
  fields.animation = "Car_Stop";
  // Without a proAnimate value the driving wobble rests during the brake, until hold sets it to
  // "moving" again.
  fields.proAnimate.reset();
  return true;
}

SpeedPhaseNotes stepSpeedPhases(ObjectKeys& keys, ObjectFields& fields, ControlsState& state, double dt) {
  SpeedPhaseNotes notes;
  double v = keys.move_vel_y.value_or(0);

  if (fields.startMoving) {
    // A start after a rescue also drops a stop that a crash interrupted.
    fields.stopping = false;
    state.stopUnderWay = false;
    notes.showTyres = endSpeedPhases(fields, state);
  } else if (fields.stopping && !state.stopUnderWay) {
    notes.showTyres = endSpeedPhases(fields, state);
    // Makes the clean-up run once per stop; repeated every frame, it would keep setting the clock
    // to 0 and the stop would not progress.
    state.stopUnderWay = true;
  }

  const double pre = fields.preBrakeSpeed.value_or(v);
  // The order matters: each phase can set the flag tested on the next line. start comes after
  // speedUp, so the car spends its first frame at 0 and begins the ramp in the next.
  if (fields.decelerating) slowDown(v, pre, fields, state, dt, notes);
  if (state.drivingMissDaisy) hold(fields, state, dt, notes);
  if (state.accelerating) speedUp(v, pre, state, dt);
  if (fields.startMoving) start(v, fields, state);
  if (fields.stopping) stop(v, pre, fields, state, dt, notes);

  keys.move_vel_y = v;
  return notes;
}

}  // namespace rw

#pragma once

namespace rw {

// What flood_drive keeps on the object it runs on, for its own use only.
// The speed-phase fields that others read or set (decelerating,
// preBrakeSpeed, startMoving, stopping) are shared fields of the object.
struct ControlsState {
  // Lateral range inside which tilt may start a slide.
  double xPosMin = 200;
  double xPosMax = 440;
  // Length of each speed ramp and of the hold at low speed, in ms.
  double eventDuration = 500;

  // A downward swipe brakes only while this is set; the end of a start ramp
  // or of a whole brake cycle sets it.
  bool brakingAllowed = false;
  // Holding at a quarter of the speed, between slowing down and speeding up.
  bool drivingMissDaisy = false;
  // Speeding up again, after a brake's hold or after a start.
  bool accelerating = false;
  // Ms spent in the current phase: one clock for every phase.
  double event_cume = 0;
  // Ms spent slowing down, for the phase's safety limit.
  double decelerating_dt = 0;
  // The current brake has not played its sound (nor hidden the tyres) yet.
  bool brake_noise = true;
  // The bus-pass stop has begun and has ended every other phase.
  bool stopUnderWay = false;
};

}  // namespace rw

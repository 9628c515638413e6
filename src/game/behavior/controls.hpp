#pragma once

// Library "controls": flood_drive turns swipes and tilt into turn requests,
// brakes and sideways speed, and runs the vehicle's speed phases
// (controls_speed_phases.hpp), publishing the no-brake distance on Game and
// handing a finished bus-pass stop to Game's "startBusPass". Only the
// player's instance receives input and requests; the tyres' instance stays
// idle. Nothing changes while the object's `gameover` is set.

#include "engine/tilt.hpp"
#include "engine/touch.hpp"
#include "src/game/bhvr_def.hpp"
#include "src/game/game_hooks.hpp"

namespace rw {

class GameObject;

class ControlsLibrary : public BhvrLibrary, public ControlsHooks {
 public:
  ControlsLibrary();

  // An ended swipe of more than 144 units: sideways inside a turn area
  // requests the turn, downwards brakes. Ignored during a crash.
  void globalTouch(GameObject& player, const eng::TouchEvent& event) override;
  // The gyroscope's rotation rate (every platform but Android).
  void globalAccelerometer(GameObject& player, const eng::GyroscopeEvent& event) override;
  // The accelerometer's gravity (Android).
  void globalAccelerometerAndroid(GameObject& player, const eng::AccelerometerEvent& event) override;
};

}  // namespace rw

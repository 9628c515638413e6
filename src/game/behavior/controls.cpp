/*
 * Turns touch and tilt input into requests on the player and steps the speed phases on every
 * update. Input handlers write fields such as turnDirection, move_vel_x and the brake state;
 * update then lets stepSpeedPhases change the speed and acts on the notes it returns with sounds,
 * tyre visibility and the run state.
 */
#include "src/game/behavior/controls.hpp"

#include <cstdio>

#include "data/sound_groups.hpp"
#include "src/game/behavior/controls_speed_phases.hpp"
#include "src/game/behavior/controls_swipe.hpp"
#include "src/game/behavior/controls_tilt.hpp"
#include "src/game/game.hpp"
#include "src/game/game_object.hpp"

namespace rw {
namespace {

constexpr int kRightTurn = -90;
constexpr int kLeftTurn = 90;
// How far one brake raises the rain gauge's water.
constexpr double kGaugeStep = 2.5;

// Replaces the whole state, so no phase or clock from an earlier run carries over.
void init(GameObject& obj) {
  obj.state.controls = ControlsState{};
  obj.decelerating = false;
  obj.turnEnabled = false;
  obj.turnDirection.reset();
}

void update(GameObject& obj, double dt) {
  if (obj.gameover) return;
  Game& game = *obj.game;
  // The player's own player reference points back to itself, which tells it from the tyres running
  // the same behaviour.
  const bool isPlayer = obj.player.lock().get() == &obj;
  if (isPlayer) game.noBrakesFeetTraveled = obj.totalFeetTraveled;

  const SpeedPhaseNotes notes = stepSpeedPhases(obj, obj, obj.state.controls, dt);
  // Overwrites the distance copied above, so a slowing frame publishes 0.
  if (notes.slowing && isPlayer) game.noBrakesFeetTraveled = 0;
  if (notes.slowingTooLong) std::printf("Slowing down ran past its limit; holding the speed now\n");
  if (notes.brakeBegan) {
    if (obj.soundMgr) obj.soundMgr->playEffect(sounds::brakes);
    if (game.tires_1) game.tires_1->setVisible(false);
  }
  if (notes.showTyres && game.tires_1) game.tires_1->setVisible(true);
  if (notes.stopped) game.curState = RunState::startBusPass;
}

// A swipe outside a turn area is dropped, not kept for the next one; inside, a later swipe
// replaces an earlier one.
void turn(GameObject& player, int direction) {
  if (player.turnEnabled) player.turnDirection = direction;
}

void brake(GameObject& player) {
  // A refused brake must leave the gauge alone, so the water rises once per brake that really
  // began.
  if (!beginBrake(player, player, player.state.controls)) return;
  if (const eng::Ref<eng::DisplayObject>& fill = player.waveIndicatorFill) {
    fill->setYScale(fill->yScale() + kGaugeStep);
  }
}

void tilt(GameObject& player, const TiltSteering& steering, double reading) {
  // Inside a turn area tilt is ignored and the last sideways speed stays in place.
  if (player.gameover || player.turnEnabled) return;
  const ControlsState& state = player.state.controls;
  const SlideRoom room{player.x(), state.xPosMin, state.xPosMax, player.slideLeftOK, player.slideRightOK};
  player.move_vel_x = tiltSlideSpeed(steering, reading, room);
}

}  // namespace

ControlsLibrary::ControlsLibrary() {
  BhvrDef floodDrive;
  floodDrive.init = init;
  floodDrive.update = update;
  define("flood_drive", floodDrive);
}

void ControlsLibrary::globalTouch(GameObject& player, const eng::TouchEvent& event) {
  // Only the end of a touch counts, so one gesture gives at most one request, judged by its total
  // displacement.
  if (event.phase != eng::TouchPhase::ended || player.gameover) return;
  switch (classifySwipe(event.x - event.xStart, event.y - event.yStart)) {
    case Swipe::right: turn(player, kRightTurn); break;
    case Swipe::left: turn(player, kLeftTurn); break;
    case Swipe::down: brake(player); break;
    case Swipe::none: break;
  }
}

void ControlsLibrary::globalAccelerometer(GameObject& player, const eng::GyroscopeEvent& event) {
  tilt(player, kGyroscopeSteering, event.yRotation);
}

void ControlsLibrary::globalAccelerometerAndroid(GameObject& player, const eng::AccelerometerEvent& event) {
  tilt(player, kAccelerometerSteering, event.xGravity);
}

}  // namespace rw

/*
 * Builds a dial in the heads-up group and turns its needle to match the player's forward speed.
 * What it keeps lives in the object's PlayerState, where the display group doubles as the sign
 * that init has already built the dial. Each update compares move_vel_y with the speed last drawn
 * and passes a new one through needleRotation, which works on plain numbers and needs no game
 * object.
 */
#include "src/game/behavior/player_speedometer.hpp"

#include "src/app/app_context.hpp"
#include "src/game/behavior/player_screen.hpp"
#include "src/game/game_object.hpp"

namespace rw {
namespace {

constexpr double kDialSize = 104;
constexpr double kNeedleW = 27;
constexpr double kNeedleH = 85;
// The dial's centre, from the screen's bottom edge and the content centre.
constexpr double kFromBottom = kDialSize / 2 + 10;
constexpr double kLeftOfCentre = 90;
// The dial reads miles an hour: 600 units a second show 30.
constexpr double kUnitsPerMph = 20;

void build(GameObject& obj) {
  PlayerState& state = obj.state.player;
  Game& game = *obj.game;
  eng::Display& display = game.context().app.display();
  state.minRotation = obj.speedometer_minRotation.value_or(0);
  // Falls back to 1 rather than 0, because needleRotation divides by it.
  state.maxSpeed = obj.speedometer_maxSpeed.value_or(1);

  state.speedometerDisplay = display.newGroup(game.gameHUD.get());
  eng::Group& group = *state.speedometerDisplay;
  pinToScreen(display, game.screenLayout, state.speedometerDisplay, [](const ScreenEdges& edges) {
    return eng::Vec2{eng::kContentWidth / 2 - kLeftOfCentre, edges.bottom - kFromBottom};
  });
  state.speedometerBG = display.newImageRect("art/ui/speedometer/speedometer.png", kDialSize, kDialSize, -kDialSize / 2,
                                             -kDialSize / 2, &group);
  state.speedometerNeedle =
      display.newImageRect("art/ui/speedometer/pointer.png", kNeedleW, kNeedleH, -kNeedleW / 2, -kNeedleH / 2, &group);
  if (state.speedometerNeedle) state.speedometerNeedle->setRotation(state.minRotation);
}

void update(GameObject& obj) {
  PlayerState& state = obj.state.player;
  const double speed = obj.move_vel_y.value_or(0);
  // An absent last_move_vel equals no number, so the first update gets past this even at speed 0.
  if (state.last_move_vel == speed) return;
  state.last_move_vel = speed;
  if (state.speedometerNeedle) {
    state.speedometerNeedle->setRotation(needleRotation(state.minRotation, state.maxSpeed, speed));
  }
}

}  // namespace

BhvrDef speedometer() {
  BhvrDef def;
  def.init = [](GameObject& obj) {
    if (!obj.state.player.speedometerDisplay) build(obj);
  };
  def.update = [](GameObject& obj, double) { update(obj); };
  return def;
}

// With minRotation -90 and maxSpeedMph 60, a speed of -600 is 30 mph at 3 degrees each, so the
// needle stands at 0. Dividing by the negated constant makes forward speeds count up from
// minRotation.
double needleRotation(double minRotation, double maxSpeedMph, double speed) {
  return minRotation + 180 / maxSpeedMph * (speed / -kUnitsPerMph);
}

}  // namespace rw

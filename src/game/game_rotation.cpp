// The world's quarter turn at a corner.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

#include "src/game/game.hpp"

namespace rw {
namespace {

constexpr double kPivotX = 320;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

const char* headingName(int worldRot) {
  switch (worldRot) {
    case 90: return "....east";
    case 180: return "....south";
    case 270: return "....west";
    default: return "....north";
  }
}

}  // namespace

void Game::rotateWorld(double angle, double overshootUnits) {
  if (curState == RunState::rotating) return;
  overshoot = overshootUnits;
  rotationCarY_ = player->y();
  rotation_cumeTime = 0;
  rotation_cumeAngle = 0;
  rotation_amount = angle;
  curState = RunState::rotating;
  player->turnDirection.reset();
  player->turnEnabled = false;
}

// The angle follows elapsed time, so a turn lasts rotation_duration at any
// frame rate; the frame after the last step finishes it without turning.
void Game::rotationStep(double dt) {
  rotation_cumeTime += dt;
  const double share = rotation_amount * rotation_cumeTime / rotation_duration;
  if (rotation_amount > 0 && rotation_cumeAngle < rotation_amount) {
    const double target = std::min(share, rotation_amount);
    const double step = target - rotation_cumeAngle;
    rotation_cumeAngle = target;
    doRotation(step);
  } else if (rotation_amount < 0 && rotation_cumeAngle > rotation_amount) {
    const double target = std::max(share, rotation_amount);
    const double step = target - rotation_cumeAngle;
    rotation_cumeAngle = target;
    doRotation(step);
  } else if (rotation_amount == 0) {
    rotation_cumeTime = 0;
    rotation_cumeAngle = 0;
    curState = RunState::normal;
  } else {
    finishRotation();
  }
}

void Game::finishRotation() {
  const bool left = rotation_amount > 0;
  world_rot = standardizeWorldRotation(world_rot + static_cast<int>(rotation_amount));
  // The world turned about the vehicle, which had passed the corner's centre
  // line by the overshoot and went on for the rest of that frame: the new road
  // runs that far beside it, to the turn's side, whatever the heading. Shift it
  // back under the vehicle.
  const double passed = overshoot + (rotationCarY_ - player->y());
  eng::Group& world = *gameContentLayerViewGroup;
  world.setX(world.x() + (left ? passed : -passed));
  std::cout << world_rot << (left ? "LEFT" : "RIGHT") << '\n'
            << headingName(world_rot) << '\n'
            << overshoot << "???" << '\n';
  rotation_cumeTime = 0;
  rotation_cumeAngle = 0;
  rotation_amount = 0;
  curState = RunState::normal;
}

// Turns the world group by angle about (320, the vehicle's y) in the view,
// which stays where it is on screen.
void Game::doRotation(double angle) {
  eng::Group& world = *gameContentLayerViewGroup;
  const double pivotY = player->y();
  const double dx = kPivotX - world.x();
  const double dy = pivotY - world.y();
  const double r = std::hypot(dx, dy);
  const double alpha = std::atan2(dy, dx) * 180 / std::numbers::pi;
  world.setRotation(world.rotation() + angle);
  world.setPosition(kPivotX - r * std::cos(radians(alpha + angle)), pivotY - r * std::sin(radians(alpha + angle)));
}

int Game::standardizeWorldRotation(int rotation) {
  if (rotation >= 360) rotation -= 360;
  if (rotation <= -360) rotation += 360;
  if (rotation == -90) return 270;
  if (rotation == -180) return 180;
  if (rotation == -270) return 90;
  return rotation;
}

}  // namespace rw

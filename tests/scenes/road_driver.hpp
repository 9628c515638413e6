#pragma once

// A player who drives a whole road: takes each corner the way it goes (a
// CornerDriver), tilts away from a fallen tree, a fallen streetlamp or a puddle
// coming at the car, and otherwise drifts towards the next coin ahead.

#include <optional>

#include "engine/input.hpp"
#include "scenes/corner_driver.hpp"
#include "src/game/behavior/controls_state.hpp"
#include "src/game/behavior/obstacles_state.hpp"
#include "src/game/game.hpp"
#include "src/game/object_def.hpp"

namespace rw::test {

class RoadDriver {
 public:
  // Call once a frame, before the tick.
  void step(Game& game, eng::Input& input) {
    corners_.step(game, input);
    input.tilt().setRotationRate(game.player ? steer(game, *game.player) : 0);
  }
  int corners() const { return corners_.swipes(); }

 private:
  // Far enough up the road to slide clear at the car's top speed.
  static constexpr double kLookAhead = 900;
  static constexpr double kClearance = 24;
  // Beyond the gyroscope's dead zone: a slide at full speed.
  static constexpr double kTilt = 1;

  static bool isHazard(const ObjectDef& obj) {
    return obj.obstacleType == "trees" || obj.obstacleType == "streetlamps" || obj.obstacleType == "puddles";
  }

  // What of an obstacle the car must not touch, on the screen.
  static eng::Bounds hitBounds(const ObjectDef& obj) {
    const eng::Ref<eng::Shape>& hit = obj.state.obstacles.collisionArea;
    return hit ? hit->contentBounds() : obj.contentBounds();
  }

  static double towards(double from, double to) {
    return to > from + kClearance ? kTilt : to < from - kClearance ? -kTilt : 0;
  }

  static double steer(const Game& game, const ObjectDef& car) {
    if (car.gameover || car.turnEnabled) return 0;
    const eng::Bounds body = car.contentBounds();
    std::optional<eng::Bounds> danger;
    std::optional<eng::Bounds> coin;
    for (const eng::Ref<ObjectDef>& obj : game.objects) {
      if (!obj->isVisible() || !obj->obstacleType) continue;
      const eng::Bounds b = hitBounds(*obj);
      // Ahead of the car (the road comes down the screen) and not yet past it.
      if (b.yMin > body.yMax || b.yMax < body.yMin - kLookAhead) continue;
      if (isHazard(*obj)) {
        const bool inTheWay = b.xMax + kClearance > body.xMin && b.xMin - kClearance < body.xMax;
        if (inTheWay && (!danger || b.yMax > danger->yMax)) danger = b;
      } else if (obj->obstacleType == "coins" && !obj->state.obstacles.collected && (!coin || b.yMax > coin->yMax)) {
        coin = b;
      }
    }
    const double x = body.centerX();
    if (!danger) return coin ? towards(x, coin->centerX()) : 0;
    // Round the hazard on the nearer side the road leaves room on.
    const double half = (body.xMax - body.xMin) / 2;
    const double left = danger->xMin - kClearance - half;
    const double right = danger->xMax + kClearance + half;
    const ControlsState& room = car.state.controls;
    const bool leftOK = left >= room.xPosMin;
    const bool rightOK = right <= room.xPosMax;
    const bool goLeft = leftOK && (!rightOK || x - left < right - x);
    return goLeft ? (x > left ? -kTilt : 0) : (x < right ? kTilt : 0);
  }

  CornerDriver corners_;
};

}  // namespace rw::test

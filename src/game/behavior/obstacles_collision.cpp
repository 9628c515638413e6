/*
 * Rules out a hit by finding a gap on one of four sides, then checks the car's gameover flag.
 */
#include "src/game/behavior/obstacles_collision.hpp"

#include "src/game/game_object.hpp"

namespace rw {

bool hasCollided(const eng::DisplayObject& obj, const GameObject& car) {
  const eng::Bounds o = obj.contentBounds();
  const eng::Bounds p = car.contentBounds();
  if (o.xMin > p.xMax || o.xMax < p.xMin || o.yMin > p.yMax || o.yMax < p.yMin) return false;
  return !car.gameover;
}

}  // namespace rw

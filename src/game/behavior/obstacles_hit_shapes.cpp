/*
 * Gives an obstacle a child shape for the part the car can hit, and tests that shape against the
 * car.
 */
#include "src/game/behavior/obstacles_hit_shapes.hpp"

#include "src/game/behavior/obstacles_collision.hpp"
#include "src/game/game_object.hpp"

namespace rw {
namespace {

constexpr double kHitAlpha = 0.01;

}  // namespace

void giveHitShape(GameObject& obj, eng::Ref<eng::Shape> shape) {
  eng::Ref<eng::Shape>& area = obj.state.obstacles.collisionArea;
  if (area) return;
  area = std::move(shape);
  area->setAlpha(kHitAlpha);
  obj.insert(area);
}

void removeHitShape(GameObject& obj) {
  eng::Ref<eng::Shape>& area = obj.state.obstacles.collisionArea;
  if (area) area->removeSelf();
  area.reset();
}

bool hitShapeTouchesCar(const GameObject& obj) {
  const eng::Ref<eng::Shape>& area = obj.state.obstacles.collisionArea;
  const eng::Ref<GameObject> car = obj.player.lock();
  // Pooled objects are updated while hidden, hence the visibility test; shape and car are
  // dereferenced only once both are known to exist.
  return obj.isVisible() && area && car && hasCollided(*area, *car);
}

}  // namespace rw

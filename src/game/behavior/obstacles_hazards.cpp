#include "src/game/behavior/obstacles_hazards.hpp"

#include <cstdio>

#include "src/game/behavior/obstacles_collision.hpp"
#include "src/game/behavior/obstacles_hit_shapes.hpp"
#include "src/game/game.hpp"

namespace rw::obstacles_hazards {
namespace {

constexpr const char* kFishTailCrash = "Car_FishTail_Crash";
constexpr const char* kFishtail = "Car_Fishtail";
constexpr const char* kStatic = "Car_Static";
constexpr const char* kMoving = "moving";

BhvrDef fallen(const HitRect& hit, CrashReason reason) {
  BhvrDef def;
  def.init = [&hit](GameObject& obj) {
    giveHitShape(obj, eng::Rect::create(hit.x - hit.width / 2, hit.y - hit.height / 2, hit.width, hit.height));
  };
  def.update = [reason](GameObject& obj, double) {
    if (hitShapeTouchesCar(obj)) obj.game->gameOver(reason);
  };
  def.cleanUp = removeHitShape;
  return def;
}

void skid(GameObject& car, const char* animation) {
  car.animation = animation;
  car.proAnimate.reset();
  if (car.game && car.game->tires_1) car.game->tires_1->setVisible(false);
}

// The car under a puddle. A hidden puddle is not on the road: the car passes
// it untouched, so no puddle it cannot see makes it skid or ends its run.
void updatePuddle(GameObject& puddle) {
  ObstaclesState& s = puddle.state.obstacles;
  const eng::Ref<GameObject> car = puddle.player.lock();
  if (!car) return;
  // A run that is over has no car left to leave the puddle: leaving it now
  // would crash the car again or set it moving, and after a tow truck it
  // would end the rescued run.
  if (car->gameover) {
    if (s.puddleStatus == PuddleStatus::enabled) s.puddleStatus = PuddleStatus::disabled;
    return;
  }
  const bool under = puddle.isVisible() && hasCollided(puddle, *car);
  switch (s.puddleStatus) {
    case PuddleStatus::waiting:
      if (!under) return;
      s.puddle_game_over = false;
      std::printf("Puddle Entered\n");
      s.puddleStatus = PuddleStatus::enabled;
      if (car->move_vel_y.value_or(0) < puddle.speedThreshold.value_or(0)) {
        std::printf("Too fast on puddle\n");
        skid(*car, kFishTailCrash);
        s.puddle_game_over = true;
      } else {
        std::printf("Speed is OK for puddle drivin'\n");
        skid(*car, kFishtail);
      }
      return;
    case PuddleStatus::enabled:
      if (under) return;
      std::printf("Puddle Exited\n");
      if (car->animation != kFishTailCrash) {
        car->animation = kStatic;
        car->proAnimate = kMoving;
        if (puddle.game->tires_1) puddle.game->tires_1->setVisible(true);
      }
      s.puddleStatus = PuddleStatus::disabled;
      if (s.puddle_game_over) puddle.game->gameOver(CrashReason::puddle);
      return;
    case PuddleStatus::disabled: return;
  }
}

}  // namespace

BhvrDef treeHit() { return fallen(kTreeHit, CrashReason::tree); }

BhvrDef streetlampHit() { return fallen(kStreetlampHit, CrashReason::streetlamp); }

void resetFallen(GameObject& obj) { obj.setVisible(true); }

BhvrDef puddleHit() {
  BhvrDef def;
  def.init = [](GameObject& puddle) { puddle.state.obstacles.puddleStatus = PuddleStatus::waiting; };
  def.update = [](GameObject& puddle, double) { updatePuddle(puddle); };
  return def;
}

void resetPuddle(GameObject& puddle) {
  puddle.state.obstacles.puddleStatus = PuddleStatus::waiting;
  puddle.setVisible(true);
}

}  // namespace rw::obstacles_hazards

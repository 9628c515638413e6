/*
 * Moves a picture in small steps on top of its animation: wobble shifts it back and forth on a
 * clock the caller keeps, and spin turns it and uses a timer to set it upright later. The spin's
 * times live in the object's AnimationState, so one pending timer covers any number of spin
 * updates.
 */
#include "src/game/behavior/animation_motion.hpp"

#include "src/game/game_object.hpp"

namespace rw {
namespace {

constexpr double kWobbleHalfMs = 200;
constexpr double kWobbleStepX = 0.2;
constexpr double kWobbleStepY = 0.3;
constexpr double kSpinStep = -0.1;
constexpr double kSpinResetMs = 8000;

void armSpinReset(GameObject& obj, eng::Timers& timers, double now, double delayMs, bool tyres) {
  AnimationState& state = obj.state.animation;
  state.spinArmedAt = state.lastSpinAt;
  const double due = now + delayMs;
  // A weak reference, so a pending reset does not keep a removed object alive.
  eng::WeakRef<GameObject> weak = std::static_pointer_cast<GameObject>(obj.shared_from_this());
  state.spinReset = timers.after(delayMs, [weak = std::move(weak), &timers, due, tyres] {
    const eng::Ref<GameObject> owner = weak.lock();
    if (!owner) return;
    AnimationState& st = owner->state.animation;
    if (!st.sprite_anim || st.sprite_anim->isReleased()) return;
    st.sprite_anim->setRotation(0);
    if (tyres) st.sprite_anim->play("Tire_Static");
    // With spins at 0 and 5000 the timer fires at 8000 and is armed for 5000 more, due at 13000.
    // The delay stays positive because due is 8000 after spinArmedAt.
    if (st.lastSpinAt > st.spinArmedAt) armSpinReset(*owner, timers, due, st.lastSpinAt + kSpinResetMs - due, tyres);
  });
}

}  // namespace

void wobble(eng::Sprite& picture, double& clock, double dt) {
  clock += dt;
  picture.setRotation(0);
  if (clock < kWobbleHalfMs) {
    picture.setPosition(picture.x() + kWobbleStepX, picture.y() + kWobbleStepY);
  } else if (clock < 2 * kWobbleHalfMs) {
    picture.setPosition(picture.x() - kWobbleStepX, picture.y() - kWobbleStepY);
  } else {
    picture.setPosition(0, 0);
    clock = 0;
  }
}

void spin(GameObject& obj, eng::Timers& timers, double now, bool tyres) {
  AnimationState& state = obj.state.animation;
  state.sprite_anim->setRotation(state.sprite_anim->rotation() + kSpinStep);
  state.lastSpinAt = now;
  if (!timers.isPending(state.spinReset)) armSpinReset(obj, timers, now, kSpinResetMs, tyres);
}

}  // namespace rw

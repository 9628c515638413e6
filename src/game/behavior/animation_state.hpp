#pragma once

#include <optional>

#include "engine/sprite.hpp"
#include "engine/timers.hpp"

namespace rw {

// What the sprite behaviour keeps on the object it runs on.
struct AnimationState {
  // From init to cleanUp.
  std::optional<eng::SpriteFactory> spriteFactory;
  // The object's animated picture, made by the first update.
  eng::Ref<eng::Sprite> sprite_anim;
  // The driving wobble's clock, in ms.
  double dt = 0;
  // The flood spin's reset: pending while a spin is under way.
  eng::TimerHandle spinReset;
  // When the reset was armed and when the spin last turned the picture.
  double spinArmedAt = 0;
  double lastSpinAt = 0;

  // The unused "normal" behaviour's clock, in ms.
  double ani_cume = 0;
};

}  // namespace rw

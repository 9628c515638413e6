#pragma once

// Drawn motion of the vehicle's pictures on top of their animation sets.

#include "engine/sprite.hpp"
#include "engine/timers.hpp"

namespace rw {

class GameObject;

// The driving wobble, one step per update: the picture drifts by (+0.2,
// +0.3) for 200 ms, back by the same steps for 200 ms, then returns to
// (0, 0) and the clock starts over. The steps are per update, not per ms.
void wobble(eng::Sprite& picture, double& clock, double dt);

// The flood spin, one step per update of obj (which has its picture): the
// picture turns by -0.1 degrees, and 8000 ms after a spin update it is set
// back upright (with `tyres`, the tyre picture also goes back to
// "Tire_Static"). One timer serves the whole spin: when it fires after newer
// spin updates it is armed again for 8000 ms after the latest. A reset does
// nothing once the picture has been removed.
void spin(GameObject& obj, eng::Timers& timers, double now, bool tyres);

}  // namespace rw

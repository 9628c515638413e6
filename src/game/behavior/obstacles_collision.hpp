#pragma once

#include "engine/display_object.hpp"

namespace rw {

class GameObject;

// The one overlap test of the road world: screen-space bounds (after every
// turn, scale and mirror of the parents) overlap, touching edges included;
// never once the run is over (the car's gameover is set).
bool hasCollided(const eng::DisplayObject& obj, const GameObject& car);

}  // namespace rw

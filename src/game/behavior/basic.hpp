#pragma once

#include "src/game/bhvr_def.hpp"

namespace rw {

// Library "basic": simple_move, which advances an object by its velocity
// (move_vel_x, move_vel_y, units per second) every frame.
class BasicLibrary : public BhvrLibrary {
 public:
  BasicLibrary();
};

}  // namespace rw

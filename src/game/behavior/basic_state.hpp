#pragma once

namespace rw {

// What simple_move keeps on the object it runs on.
struct BasicState {
  // Set while the behaviour is disabled: the object stands still.
  bool sim_mov_disabled = false;
};

}  // namespace rw

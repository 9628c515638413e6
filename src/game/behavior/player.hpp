#pragma once

// Library "player": the heads-up behaviours of the player object, in the
// order of its behaviour list: statsTracker (distance, coins, speed-ups,
// difficulty), speedometer, waveIndicator (the rain gauge and the flood
// wave), failMessage (the crash picture), busPassIndicator (the bus-pass
// button). Each init builds its display once; their updates run in every
// frame of state "normal", also during the 3000 ms after a crash.

#include "src/game/bhvr_def.hpp"

namespace rw {

class PlayerLibrary : public BhvrLibrary {
 public:
  PlayerLibrary();
};

}  // namespace rw

#pragma once

// busPassIndicator: the bus-pass button in the bottom-right corner. Its
// image shows the record's bus-pass level; the run controller fades it in
// while the car runs at the base speed or faster. A tap on it (the end of a
// touch, while the run is not paused) stops the car for the bus-pass
// sequence and is consumed; it takes touches only while shown.

#include "src/game/bhvr_def.hpp"

namespace rw {

BhvrDef busPassIndicator();

}  // namespace rw

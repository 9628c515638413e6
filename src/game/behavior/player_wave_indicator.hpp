#pragma once

// waveIndicator: the rain gauge in the bottom-left corner. Its water (the
// `fill`'s vertical scale) starts at 1 and rises 2.5 with every brake; at the
// mark the flood wave comes (player_flood_wave.hpp). While a tow truck takes
// over (`flood_clean_up`), two updates fade the wave away and remove it.

#include "src/game/bhvr_def.hpp"

namespace rw {

// The water level at which the wave starts.
inline constexpr double kWaveMark = 18;

BhvrDef waveIndicator();

}  // namespace rw

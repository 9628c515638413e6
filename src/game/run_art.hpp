#pragma once

#include <vector>

#include "engine/texture.hpp"
#include "src/common/player_data.hpp"

namespace rw {

// Every picture a run of this player may show before it ends: the road, its
// obstacles and roadside, the vehicle, the HUD, the rescues, the pause and tow
// panels, what a crash shows (crashArt). Decoded while the title waits, they
// let a run be built without decoding anything.
std::vector<eng::ImageUse> runArt(const PlayerData& player);

// What a crash shows at once or soon after, whatever its reason: the crash
// messages and the score panel but its picture of the reason. Decoded while a
// run is under way and held from run to run, they keep a crash and its panel
// from decoding in a frame.
std::vector<eng::ImageUse> crashArt();

}  // namespace rw

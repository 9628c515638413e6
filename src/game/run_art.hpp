#pragma once

#include <vector>

#include "engine/texture.hpp"
#include "src/common/player_data.hpp"

namespace rw {

// Every picture a run of this player may show before it ends: the road, its
// obstacles and roadside, the vehicle, the HUD, the rescues, the pause and tow
// panels. Decoded while the title waits, they let a run be built without
// decoding anything. The crash message is left to its crash: three would
// cost more memory than one decode at a standstill.
std::vector<eng::ImageUse> runArt(const PlayerData& player);

}  // namespace rw

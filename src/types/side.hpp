#pragma once

namespace rw {

// Sides of a tile in the unrotated world: north is -y, south +y, east +x, west -x.
enum class Side { north, south, east, west };

}  // namespace rw

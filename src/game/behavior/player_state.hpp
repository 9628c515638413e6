#pragma once

namespace rw {

// What the behaviours of the "player" library keep on each object, for their own
// use only. Empty until that library is built.
struct PlayerState {};

}  // namespace rw

#pragma once

#include <string_view>

namespace rw {

// The sheet of the player's vehicle for the equipped vehicle id: the sedan
// and the sports car have their own; any other id keeps the object's own
// sheet (the van's, in the level record).
std::string_view vehicleSheet(std::string_view equipedVehic, std::string_view ownSheet);

}  // namespace rw

/*
 * Finds a catalogue vehicle by exact, case-sensitive id and returns a copy, or nullopt when none
 * matches.
 */
#include "data/game_data/vehicles.hpp"

#include <algorithm>

namespace rw {

std::optional<Vehicle> findVehicle(std::string_view id) {
  const auto* found =
      std::find_if(vehicles.begin(), vehicles.end(), [id](const Vehicle& vehicle) { return vehicle.id == id; });
  if (found == vehicles.end()) return std::nullopt;
  return *found;
}

}  // namespace rw

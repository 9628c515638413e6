/*
 * Holds the shop's vehicle catalogue as compile-time data and declares the lookup into it by id.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rw {

struct Vehicle {
  // Keep it unique, since findVehicle returns the first match.
  std::string_view id;
  std::string_view name;
  std::int64_t cost;
  std::string_view img;
};

// In the shop's carousel order.
inline constexpr std::array<Vehicle, 3> vehicles = {{
    {"minivan", "MINIVAN", 0, "art/ui/ui_upgrades/minivan_select.png"},
    {"sedan", "SEDAN", 10000, "art/ui/ui_upgrades/sedan_select.png"},
    {"sportscar", "SPORTS CAR", 25000, "art/ui/ui_upgrades/sportscar_select.png"},
}};

std::optional<Vehicle> findVehicle(std::string_view id);

}  // namespace rw

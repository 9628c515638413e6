#pragma once

// What the car picks up: coins by driving over them (coinPickup), and the
// bonus for tapping a trash-blocked drain (trashPickup) or an illegal dumper
// (reportDumper), which pays a quarter of the distance to the car in feet.

#include <array>
#include <cstdint>

#include "src/game/bhvr_def.hpp"

namespace rw {

// Hundredths of a coin that one coin pays, by level (index 0 is level 1).
using CoinValues = std::array<std::int64_t, 6>;

namespace obstacles_pickups {

// `values` must outlive the behaviour.
BhvrDef coinPickup(const CoinValues& values);
void resetCoin(GameObject& coin);

// Each is its own touch listener from init to cleanUp; taps count from a
// reset until the first one that pays.
BhvrDef trashPickup();
void resetTrash(GameObject& drain);
BhvrDef reportDumper();
void resetDumper(GameObject& dumper);

// The bonus for a tap at that distance between the centres, in units.
std::int64_t tapBonus(double distance);

}  // namespace obstacles_pickups
}  // namespace rw

#pragma once

// statsTracker: the run's distance and coins in the top-right corner, and a
// speed-up and a difficulty step every 800 feet.

#include <string>

#include "src/game/bhvr_def.hpp"

namespace rw {

BhvrDef statsTracker();

// Feet from the start, bus-pass bonus included (20 units to the foot).
double feetTravelled(double startY, double y, double bonusFeet);
// "1234 ft" for 1234.99: the whole feet.
std::string distanceLabel(double feet);
// "12$" for 12.7: the whole coins, counted from the value to the hundredth
// (a coin is worth hundredths), so 100 coins of 1.07 show "107$".
std::string coinsLabel(double coins);
// 10% faster, never faster than 1500 units a second (speeds are negative).
double spedUp(double speed);

}  // namespace rw

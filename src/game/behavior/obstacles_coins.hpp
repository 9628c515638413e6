#pragma once

// Coin values are fractions (1.07 a coin at level 1), and a double running
// total drifts below whole numbers: a hundred such coins would add up to
// 106.99999999999973 and show, score and pay 106. The count is therefore
// kept exactly in hundredths; the player's num_coins holds the nearest double
// to it, so that its whole part is always the whole coins earned.

#include <cmath>
#include <cstdint>

namespace rw {

// Exact for any count a run can reach.
inline std::int64_t toHundredths(double coins) { return std::llround(coins * 100); }

// The total after adding `hundredths` to a total that was kept this way.
inline double addCoins(double total, std::int64_t hundredths) {
  return static_cast<double>(toHundredths(total) + hundredths) / 100;
}

}  // namespace rw

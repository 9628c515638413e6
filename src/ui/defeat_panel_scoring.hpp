#pragma once

// The scoring of a finished run: what the score panel works out, records and
// marks before it draws anything.

#include <cstdint>
#include <optional>

#include "src/common/player_data.hpp"
#include "src/types/game_data.hpp"

namespace rw {

// What the run ended with, as the vehicle and the run controller hold it.
struct RunTally {
  // Units the vehicle travelled up the world (its start y less its y, either sign).
  double travel = 0;
  // Feet granted by a bus pass.
  double bonus_distance = 0;
  // May hold fractions.
  double num_coins = 0;
  double noBrakesFeetTraveled = 0;
  std::int64_t planetcaptain = 0;
  bool crooner = false;
  bool hotdog = false;
};

struct RunScore {
  std::int64_t distance = 0;  // feet
  std::int64_t coins = 0;
  // With the multiplier from before this run's objectives.
  std::int64_t score = 0;
};

inline constexpr double kUnitsPerFoot = 20;
inline constexpr std::int64_t kPrecisionDriverFeet = 3000;
inline constexpr const char* kPrecisionDriverVehicle = "sportscar";

// Scores the run into the record (totals, money, bests, completed objectives
// and the multiplier) and into the run record, which is made when absent.
// Saves nothing.
RunScore scoreRun(const RunTally& run, PlayerData& record, std::optional<GameData>& runRecord);

}  // namespace rw

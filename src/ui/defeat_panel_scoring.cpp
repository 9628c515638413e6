/*
 * Works out a run's distance, coins and score, then folds them into the lasting record and the run
 * record. Small helpers keep each amount within the record's bounds. The order matters: the score
 * uses the multiplier as it stood, and objectives are checked last against updated figures.
 */
#include "src/ui/defeat_panel_scoring.hpp"

#include <algorithm>
#include <cmath>

#include "src/ui/objectives_screen.hpp"

namespace rw {
namespace {

// Every amount is held within 0..kMaxRecordCount, so no sum or product can overflow
// whatever the record or the run holds.
std::int64_t held(std::int64_t v) { return std::clamp<std::int64_t>(v, 0, kMaxRecordCount); }

// Below 0, and NaN, give 0.
std::int64_t heldWhole(double v) {
  if (!(v > 0)) return 0;
  // The bound is tested before the cast, because converting a double that does not fit the integer
  // type is undefined; infinity gives the bound.
  return v >= static_cast<double>(kMaxRecordCount) ? kMaxRecordCount : static_cast<std::int64_t>(v);
}

// Halves go up: 2.5 gives 3 and 2.4 gives 2.
std::int64_t roundHalfUp(double v) { return heldWhole(std::floor(v + 0.5)); }

std::int64_t cappedSum(std::int64_t a, std::int64_t b) { return std::min(held(a) + held(b), kMaxRecordCount); }

std::int64_t cappedProduct(std::int64_t a, std::int64_t b) {
  a = held(a);
  b = held(b);
  // Dividing first avoids the overflow that multiplying would risk. With a bound of 100, 30 times
  // 4 is capped since 30 > 25, while 25 times 4 passes as 100.
  return b != 0 && a > kMaxRecordCount / b ? kMaxRecordCount : a * b;
}

void add(std::int64_t& total, std::int64_t amount) { total = cappedSum(total, amount); }

void keepBest(std::int64_t& best, std::int64_t value) {
  if (value > best) best = value;
}

}  // namespace

RunScore scoreRun(const RunTally& run, PlayerData& record, std::optional<GameData>& runRecord) {
  GameData& game = runRecord ? *runRecord : runRecord.emplace();
  RunScore result;
  // The two parts are rounded separately: 6010 units is 300.5 feet, so 301, and a bonus of 50
  // makes 351.
  result.distance = cappedSum(roundHalfUp(std::abs(run.travel) / kUnitsPerFoot), roundHalfUp(run.bonus_distance));
  result.coins = heldWhole(std::floor(run.num_coins));
  result.score = cappedProduct(record.multiplier, cappedSum(result.distance, result.coins));

  add(record.totalGames, 1);
  add(record.totalDist, result.distance);
  add(record.totalCoins, result.coins);
  if (game.trashPickup) add(record.trashPickup, *game.trashPickup);
  add(record.money, result.coins);

  if (result.distance >= kPrecisionDriverFeet && record.equipedVehic == kPrecisionDriverVehicle) {
    // These flags are only set here, so one already true in the run record stays true.
    game.precDriver = true;
  }
  if (run.crooner) game.crooner = true;
  if (run.hotdog) game.hotdog = true;

  keepBest(record.longestRun, result.distance);
  keepBest(record.mostCoins, result.coins);
  keepBest(record.highScore, result.score);

  game.coins = result.coins;
  game.distance = result.distance;
  game.score = result.score;
  game.noBrakesFeetTraveled = run.noBrakesFeetTraveled;
  game.planetcaptain = run.planetcaptain;

  // Last, because the objective tests read the totals, bests and run record filled in above.
  markCompletedObjectives(record, runRecord);
  return result;
}

}  // namespace rw

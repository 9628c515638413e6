#include "src/ui/defeat_panel_scoring.hpp"

#include <cmath>

#include "src/ui/objectives_screen.hpp"

namespace rw {
namespace {

// Halves go up.
std::int64_t roundHalfUp(double v) { return static_cast<std::int64_t>(std::floor(v + 0.5)); }

void keepBest(std::int64_t& best, std::int64_t value) {
  if (value > best) best = value;
}

}  // namespace

RunScore scoreRun(const RunTally& run, PlayerData& record, std::optional<GameData>& runRecord) {
  GameData& game = runRecord ? *runRecord : runRecord.emplace();
  RunScore result;
  result.distance = roundHalfUp(std::abs(run.travel) / kUnitsPerFoot) + roundHalfUp(run.bonus_distance);
  result.coins = static_cast<std::int64_t>(std::floor(run.num_coins));
  result.score = record.multiplier * (result.distance + result.coins);

  ++record.totalGames;
  record.totalDist += result.distance;
  record.totalCoins += result.coins;
  if (game.trashPickup) record.trashPickup += *game.trashPickup;
  record.money += result.coins;

  if (result.distance >= kPrecisionDriverFeet && record.equipedVehic == kPrecisionDriverVehicle) {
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

  markCompletedObjectives(record, runRecord);
  return result;
}

}  // namespace rw

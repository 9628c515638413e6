#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rw {

// The shop sells this many levels of bus pass and of tow truck.
inline constexpr std::int64_t kMaxPowerUpCount = 5;
// Each completed objective raises the multiplier by one from 1.
inline constexpr std::size_t kObjectiveCount = 23;
inline constexpr std::int64_t kMaxMultiplier = 1 + static_cast<std::int64_t>(kObjectiveCount);
// No play reaches this count or total, and a double holds every whole number up to it.
inline constexpr std::int64_t kMaxRecordCount = std::int64_t{1} << 53;

// Ids mapped to true: completed objectives, owned vehicles.
using IdMap = std::map<std::string, bool, std::less<>>;

inline bool holds(const IdMap& ids, std::string_view id) {
  const auto found = ids.find(id);
  return found != ids.end() && found->second;
}

// All progress that outlives a run. One instance, held by the app state; everyone
// who needs it works on that instance.
struct PlayerData {
  // Absent when the file has no such member: the run then starts without the tutorial.
  std::optional<std::int64_t> tutorialComplete = 0;
  std::int64_t money = 0;
  IdMap objectives;
  std::int64_t multiplier = 1;
  std::int64_t highScore = 0;
  std::int64_t longestRun = 0;
  std::int64_t mostCoins = 0;
  std::int64_t totalGames = 0;
  std::int64_t totalDist = 0;
  std::int64_t totalCoins = 0;
  std::string equipedVehic = "minivan";
  IdMap vehicles = {{"minivan", true}};
  std::int64_t busPassCount = 0;
  std::int64_t towTruckCount = 0;
  std::int64_t trashPickup = 0;
  // Members of the file we do not know, written back untouched.
  nlohmann::json extra = nlohmann::json::object();

  bool operator==(const PlayerData&) const = default;
};

}  // namespace rw

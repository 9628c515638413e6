#pragma once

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

// Ids mapped to true: completed objectives, owned vehicles.
using IdMap = std::map<std::string, bool, std::less<>>;

inline bool holds(const IdMap& ids, std::string_view id) {
  const auto found = ids.find(id);
  return found != ids.end() && found->second;
}

// All progress that outlives a run. One instance, held by the app state; everyone
// who needs it works on that instance.
struct PlayerData {
  std::int64_t tutorialComplete = 0;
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

// Reads a decoded record, putting right what the game could not run on: a missing or
// mistyped member takes its default, the power-up counts stay within the shop's levels,
// the minivan is always owned and the equipped vehicle is always a known one.
PlayerData playerDataFromJson(const nlohmann::json& object);

nlohmann::json playerDataToJson(const PlayerData& record);

// The record in a file's text: nothing unless the text is one JSON object, which is then
// read as playerDataFromJson reads it.
std::optional<PlayerData> playerDataFromText(std::string_view text);

std::string playerDataToText(const PlayerData& record);

}  // namespace rw

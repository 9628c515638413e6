#include "src/common/player_data.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/game_data/vehicles.hpp"
#include "engine/json.hpp"

namespace rw {

namespace {

struct WholeField {
  std::string_view key;
  std::int64_t PlayerData::*member;
};

struct MapField {
  std::string_view key;
  IdMap PlayerData::*member;
};

constexpr std::array<WholeField, 12> kWholeFields = {{
    {"tutorialComplete", &PlayerData::tutorialComplete},
    {"money", &PlayerData::money},
    {"multiplier", &PlayerData::multiplier},
    {"highScore", &PlayerData::highScore},
    {"longestRun", &PlayerData::longestRun},
    {"mostCoins", &PlayerData::mostCoins},
    {"totalGames", &PlayerData::totalGames},
    {"totalDist", &PlayerData::totalDist},
    {"totalCoins", &PlayerData::totalCoins},
    {"busPassCount", &PlayerData::busPassCount},
    {"towTruckCount", &PlayerData::towTruckCount},
    {"trashPickup", &PlayerData::trashPickup},
}};

constexpr std::array<MapField, 2> kMapFields = {{
    {"objectives", &PlayerData::objectives},
    {"vehicles", &PlayerData::vehicles},
}};

constexpr std::string_view kEquipedVehic = "equipedVehic";

// An id counts only when it maps to true; an empty list is what some encoders make of
// an empty map.
std::optional<IdMap> asIdMap(const nlohmann::json& value) {
  if (value.is_array() && value.empty()) return IdMap{};
  if (!value.is_object()) return std::nullopt;
  IdMap ids;
  for (const auto& [id, flag] : value.items()) {
    if (flag.is_boolean() && flag.get<bool>()) ids[id] = true;
  }
  return ids;
}

template <typename Field>
bool isKnownKey(const Field& fields, std::string_view key) {
  return std::any_of(fields.begin(), fields.end(),
                     [key](const auto& field) { return field.key == key; });
}

}  // namespace

PlayerData playerDataFromJson(const nlohmann::json& object) {
  PlayerData record;
  if (!object.is_object()) return record;

  for (const auto& field : kWholeFields) {
    if (const auto found = object.find(field.key); found != object.end()) {
      record.*field.member = eng::asWhole(*found).value_or(record.*field.member);
    }
  }
  for (const auto& field : kMapFields) {
    if (const auto found = object.find(field.key); found != object.end()) {
      record.*field.member = asIdMap(*found).value_or(record.*field.member);
    }
  }
  if (const auto found = object.find(kEquipedVehic); found != object.end()) {
    const auto id = eng::asString(*found);
    if (id && findVehicle(*id)) record.equipedVehic = *id;
  }
  for (const auto& [key, value] : object.items()) {
    if (!isKnownKey(kWholeFields, key) && !isKnownKey(kMapFields, key) && key != kEquipedVehic) {
      record.extra[key] = value;
    }
  }

  record.busPassCount = std::clamp<std::int64_t>(record.busPassCount, 0, kMaxPowerUpCount);
  record.towTruckCount = std::clamp<std::int64_t>(record.towTruckCount, 0, kMaxPowerUpCount);
  record.vehicles["minivan"] = true;
  return record;
}

nlohmann::json playerDataToJson(const PlayerData& record) {
  nlohmann::json object = record.extra.is_object() ? record.extra : nlohmann::json::object();
  for (const auto& field : kWholeFields) {
    object[std::string(field.key)] = record.*field.member;
  }
  for (const auto& field : kMapFields) {
    // Built as an object even when empty, so an empty map reads back as one.
    nlohmann::json ids = nlohmann::json::object();
    for (const auto& [id, flag] : record.*field.member) ids[id] = flag;
    object[std::string(field.key)] = ids;
  }
  object[std::string(kEquipedVehic)] = record.equipedVehic;
  return object;
}

std::optional<PlayerData> playerDataFromText(std::string_view text) {
  const auto value = eng::parseJson(text);
  if (!value || !value->is_object()) return std::nullopt;
  return playerDataFromJson(*value);
}

std::string playerDataToText(const PlayerData& record) { return eng::dumpJson(playerDataToJson(record)); }

}  // namespace rw

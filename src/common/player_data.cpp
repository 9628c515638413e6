/*
 * Converts the player record between JSON text and PlayerData, repairing it on the way in. Two
 * field tables drive both directions, so a row added there is read, written and kept out of extra;
 * tutorialComplete and equipedVehic are handled by hand. Members under other keys travel in extra
 * and are written back on save. Writing does no clamping of its own.
 */
#include "src/common/player_data.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/game_data/vehicles.hpp"
#include "engine/json.hpp"

namespace rw {

namespace {

struct MapField {
  std::string_view key;
  IdMap PlayerData::*member;
};

struct CountField {
  std::string_view key;
  std::int64_t PlayerData::*member;
  std::int64_t lowest;
  std::int64_t highest;
};

constexpr std::string_view kTutorialComplete = "tutorialComplete";

// Each whole member with the range that play can give it.
constexpr std::array<CountField, 11> kCountFields = {{
    {"money", &PlayerData::money, 0, kMaxRecordCount},
    {"multiplier", &PlayerData::multiplier, 1, kMaxMultiplier},
    {"highScore", &PlayerData::highScore, 0, kMaxRecordCount},
    {"longestRun", &PlayerData::longestRun, 0, kMaxRecordCount},
    {"mostCoins", &PlayerData::mostCoins, 0, kMaxRecordCount},
    {"totalGames", &PlayerData::totalGames, 0, kMaxRecordCount},
    {"totalDist", &PlayerData::totalDist, 0, kMaxRecordCount},
    {"totalCoins", &PlayerData::totalCoins, 0, kMaxRecordCount},
    {"busPassCount", &PlayerData::busPassCount, 0, kMaxPowerUpCount},
    {"towTruckCount", &PlayerData::towTruckCount, 0, kMaxPowerUpCount},
    {"trashPickup", &PlayerData::trashPickup, 0, kMaxRecordCount},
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
    // Given a: true, b: false and c: 1, only a is kept; the other entries do not make the map
    // fail.
    if (flag.is_boolean() && flag.get<bool>()) ids[id] = true;
  }
  return ids;
}

template <typename Field>
bool isKnownKey(const Field& fields, std::string_view key) {
  return std::any_of(fields.begin(), fields.end(), [key](const auto& field) { return field.key == key; });
}

}  // namespace

PlayerData playerDataFromJson(const nlohmann::json& object) {
  PlayerData record;
  if (!object.is_object()) return record;

  if (const auto found = object.find(kTutorialComplete); found != object.end()) {
    // A present but mistyped value becomes 0, while a missing key leaves the member empty and
    // playerDataToJson then omits it.
    record.tutorialComplete = eng::asWhole(*found).value_or(0);
  } else {
    record.tutorialComplete.reset();
  }
  for (const auto& field : kCountFields) {
    std::int64_t& value = record.*field.member;
    if (const auto found = object.find(field.key); found != object.end()) {
      // A mistyped value keeps the default and still passes the clamp below: money of -5 becomes
      // 0, multiplier of 0 becomes 1.
      value = eng::asWhole(*found).value_or(value);
    }
    value = std::clamp(value, field.lowest, field.highest);
  }
  for (const auto& field : kMapFields) {
    if (const auto found = object.find(field.key); found != object.end()) {
      // A valid map replaces the default outright; a mistyped one leaves it.
      record.*field.member = asIdMap(*found).value_or(record.*field.member);
    }
  }
  // Must follow the map loop, which may have replaced vehicles, and precede the equipped check,
  // which tests ownership.
  record.vehicles["minivan"] = true;
  if (const auto found = object.find(kEquipedVehic); found != object.end()) {
    const auto id = eng::asString(*found);
    // Otherwise the default stays, whether the id is mistyped, unknown to findVehicle or not
    // owned.
    if (id && findVehicle(*id) && holds(record.vehicles, *id)) record.equipedVehic = *id;
  }
  for (const auto& [key, value] : object.items()) {
    if (key != kTutorialComplete && !isKnownKey(kCountFields, key) && !isKnownKey(kMapFields, key) &&
        key != kEquipedVehic) {
      record.extra[key] = value;
    }
  }
  return record;
}

nlohmann::json playerDataToJson(const PlayerData& record) {
  // Starting from extra lets the known members written below win over any of the same key.
  nlohmann::json object = record.extra.is_object() ? record.extra : nlohmann::json::object();
  if (record.tutorialComplete) object[std::string(kTutorialComplete)] = *record.tutorialComplete;
  for (const auto& field : kCountFields) {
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
  // Valid JSON that is not an object, such as [] or 5, is refused here; playerDataFromJson alone
  // would turn it into the default record.
  if (!value || !value->is_object()) return std::nullopt;
  return playerDataFromJson(*value);
}

std::string playerDataToText(const PlayerData& record) { return eng::dumpJson(playerDataToJson(record)); }

}  // namespace rw

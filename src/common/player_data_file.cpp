#include "src/common/player_data_file.hpp"

#include "engine/json.hpp"

namespace rw {

PlayerData loadOrCreatePlayerData(const eng::Documents& documents) {
  if (const auto text = documents.read(kPlayerDataFile, kPlayerDataMaxBytes)) {
    if (const auto value = eng::parseJson(*text); value && value->is_object()) {
      return playerDataFromJson(*value);
    }
  }
  PlayerData record;
  // A file we could not set aside is left alone rather than overwritten.
  if (documents.exists(kPlayerDataFile) && !documents.move(kPlayerDataFile, kSetAsideFile)) {
    return record;
  }
  savePlayerData(documents, record);
  return record;
}

bool savePlayerData(const eng::Documents& documents, const PlayerData& record) {
  return documents.write(kPlayerDataFile, eng::dumpJson(playerDataToJson(record)));
}

}  // namespace rw

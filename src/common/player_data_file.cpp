#include "src/common/player_data_file.hpp"

#include <utility>

namespace rw {

PlayerData loadOrCreatePlayerData(const eng::Documents& documents) {
  if (const auto text = documents.read(kPlayerDataFile, kPlayerDataMaxBytes)) {
    if (auto record = playerDataFromText(*text)) return std::move(*record);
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
  return documents.write(kPlayerDataFile, playerDataToText(record));
}

}  // namespace rw

#include "src/common/player_data_file.hpp"

#include <string>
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

std::string playerDataFileText(const PlayerData& record) {
  std::string text = playerDataToText(record);
  // Rewritten numbers can grow (1E9 comes back as 1000000000.0): a record read
  // near the size limit could be saved past it and then never read again. The
  // members this game knows stay; unknown ones give way.
  if (text.size() > kPlayerDataMaxBytes) {
    PlayerData known = record;
    known.extra = nlohmann::json::object();
    text = playerDataToText(known);
  }
  return text;
}

bool savePlayerData(const eng::Documents& documents, const PlayerData& record) {
  return documents.write(kPlayerDataFile, playerDataFileText(record));
}

}  // namespace rw

// The player record loader on arbitrary file contents: whatever decodes must be a record the
// game can run on, and its saved text must load back as the same record.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/game_data/vehicles.hpp"
#include "src/common/player_data.hpp"
#include "src/common/player_data_file.hpp"

namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "player record: %s\n", what);
  std::abort();
}

bool onlyTrue(const rw::IdMap& ids) {
  return std::all_of(ids.begin(), ids.end(), [](const auto& entry) { return entry.second; });
}

bool within(std::int64_t value, std::int64_t lowest, std::int64_t highest) {
  return value >= lowest && value <= highest;
}

void checkPlayable(const rw::PlayerData& record) {
  require(within(record.busPassCount, 0, rw::kMaxPowerUpCount), "bus passes out of range");
  require(within(record.towTruckCount, 0, rw::kMaxPowerUpCount), "tow trucks out of range");
  require(within(record.multiplier, 1, rw::kMaxMultiplier), "multiplier out of range");
  for (const std::int64_t count : {record.money, record.highScore, record.longestRun, record.mostCoins,
                                   record.totalGames, record.totalDist, record.totalCoins, record.trashPickup}) {
    require(within(count, 0, rw::kMaxRecordCount), "count or total out of range");
  }
  require(rw::holds(record.vehicles, "minivan"), "minivan not owned");
  require(rw::findVehicle(record.equipedVehic).has_value(), "unknown vehicle equipped");
  require(rw::holds(record.vehicles, record.equipedVehic), "equipped vehicle not owned");
  require(onlyTrue(record.vehicles) && onlyTrue(record.objectives), "an id mapped to false");
  require(record.extra.is_object(), "unknown members are not an object");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The loader never reads a larger file.
  if (size > rw::kPlayerDataMaxBytes) return -1;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto record = rw::playerDataFromText(text);
  if (!record) return 0;
  checkPlayable(*record);

  const std::string saved = rw::playerDataFileText(*record);
  require(saved.size() <= rw::kPlayerDataMaxBytes, "saved record too large to be read again");
  const auto again = rw::playerDataFromText(saved);
  require(again.has_value(), "saved record does not decode");
  // Unknown members may give way to keep the file readable; nothing else may change.
  rw::PlayerData known = *again;
  if (known.extra.empty()) known.extra = record->extra;
  require(known == *record, "saved record loads back different");
  return 0;
}

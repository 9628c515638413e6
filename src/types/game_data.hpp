#pragma once

#include <cstdint>
#include <optional>

namespace rw {

// The record of one run. Counters appear with their first event; the score panel fills
// in the rest when the run ends.
struct GameData {
  std::optional<std::int64_t> trashPickup;
  std::optional<std::int64_t> reportDumper;
  std::optional<std::int64_t> busPassUsed;
  std::optional<std::int64_t> towTruckUsed;
  std::optional<std::int64_t> coins;
  std::optional<std::int64_t> distance;
  std::optional<std::int64_t> score;
  std::optional<double> noBrakesFeetTraveled;
  std::optional<std::int64_t> planetcaptain;
  bool precDriver = false;
  bool crooner = false;
  bool hotdog = false;
};

}  // namespace rw

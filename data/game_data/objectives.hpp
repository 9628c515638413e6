#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "src/types/game_data.hpp"
#include "src/types/player_record.hpp"

namespace rw {

struct Objective {
  std::string_view id;
  std::string_view name;
  std::string_view desc;
  std::string_view img;
  std::string_view img_complete;
  // Pure. With no run record, every test that reads one is false.
  bool (*isCompleted)(const PlayerData& player_data, const std::optional<GameData>& game_data);
};

// In evaluation and list order.
extern const std::array<Objective, kObjectiveCount> objectives;

}  // namespace rw

#pragma once

#include <optional>
#include <string>

#include "src/common/player_data.hpp"

namespace rw {

// The app-wide fields every scene and screen shares.
struct AppState {
  // Published by the title screen on each visit; everyone who needs the
  // record works on this one, never on a copy.
  std::optional<PlayerData> player_data;
  std::string version;
  // Open the upgrades screen when the title screen is next built.
  bool showUpgrades = false;
  // The tutorial was opened from the title screen's HELP.
  bool helpMe = false;
};

}  // namespace rw

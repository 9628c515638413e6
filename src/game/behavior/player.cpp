/*
 * Fills the player library in its constructor, tying each behaviour's name to the definition its
 * own header declares; a further behaviour needs both an include and a define here.
 */
#include "src/game/behavior/player.hpp"

#include "src/game/behavior/player_bus_pass.hpp"
#include "src/game/behavior/player_fail_message.hpp"
#include "src/game/behavior/player_speedometer.hpp"
#include "src/game/behavior/player_stats_tracker.hpp"
#include "src/game/behavior/player_wave_indicator.hpp"

namespace rw {

PlayerLibrary::PlayerLibrary() {
  define("statsTracker", statsTracker());
  define("speedometer", speedometer());
  define("waveIndicator", waveIndicator());
  define("failMessage", failMessage());
  define("busPassIndicator", busPassIndicator());
}

}  // namespace rw

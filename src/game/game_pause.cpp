// The pause: the player's toggle, the pause button, and the explicit pauses of
// the crash and tow-truck sequences.

#include "src/game/game_run.hpp"

namespace rw {
namespace {

constexpr double kPauseButtonDelayMs = 10;

}  // namespace

// A pause toggled during a crash or a tow-truck rescue would leave the resumed
// run frozen behind a pause panel, or stack one over the score panel.
bool Game::playerPauseBlocked() const { return crashUnderWay_; }

void Game::pause() {
  if (playerPauseBlocked()) return;
  setPaused(!game_paused, true);
}

void Game::ppause() {
  if (playerPauseBlocked()) return;
  if (!pause_coin) {
    pause_coin = true;
  } else {
    pause_coin2 = true;
  }
  scope_.after(kPauseButtonDelayMs, [this] { pause(); });
}

void Game::setPaused(bool paused, bool withPanel) {
  if (paused == game_paused) return;
  game_paused = paused;
  RainHooks* rain = hooksOf<RainHooks>(services_.objBhvrMap, hook_types::player);
  if (paused) {
    if (!withPanel) return;
    if (services_.panels.pause) {
      pause_panel = services_.panels.pause(*this);
      pause_panel->setPosition(kCentreX, kCentreY);
    }
    if (rain) rain->setRainPlaying(*player, false);
    return;
  }
  // Object animations restart however the pause ended.
  if (pause_coin) pause_coin2 = true;
  if (pause_panel) {
    releasePanel(pause_panel);
    if (rain) rain->setRainPlaying(*player, true);
  }
}

}  // namespace rw

// The pause: the player's toggle, the pause button, and the explicit pauses of
// the crash and tow-truck sequences.

#include "engine/sprite.hpp"
#include "src/app/app_context.hpp"
#include "src/game/game.hpp"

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
  eng::Sprite* rain = player ? player->rain_anim.get() : nullptr;
  if (paused) {
    if (!withPanel) return;
    pause_panel = panels.pause(*this);
    pause_panel->setPosition(kCentreX, kCentreY);
    if (rain) rain->pause();
    return;
  }
  // Object animations restart however the pause ended.
  if (pause_coin) pause_coin2 = true;
  if (pause_panel) {
    releasePanel(pause_panel);
    if (rain) rain->play();
  }
}

}  // namespace rw

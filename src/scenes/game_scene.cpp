/*
 * Ties the game controller to the scene's life: create gives it the view and starts the run,
 * destroy cleans it up and releases both listeners. In between, system notices and key events are
 * turned into calls of pause.
 */
#include "src/scenes/game_scene.hpp"

#include "src/app/app_context.hpp"
#include "src/scenes/scene_names.hpp"

namespace rw {

void GameScene::create(const eng::Ref<eng::Group>& view) {
  // The view is handed over before initGame, which builds the run.
  context_.game.setView(view);
  context_.game.initGame();
  systemHandler_ =
      context_.input.systemNotices().addListener([this](eng::SystemNotice notice) { onSystemEventGame(notice); });
}

void GameScene::enter() { context_.app.scenes().purge(kTitleScene); }

void GameScene::destroy() {
  context_.game.cleanUp();
  if (systemHandler_) context_.input.systemNotices().removeListener(*systemHandler_);
  if (keyHandler_) context_.input.keys().removeListener(*keyHandler_);
  systemHandler_.reset();
  keyHandler_.reset();
}

void GameScene::onSystemEventGame(eng::SystemNotice notice) {
  Game& game = context_.game;
  switch (notice) {
    case eng::SystemNotice::suspend:
      if (game.runObjectsExist() && !game.game_paused) game.pause();
      return;
    case eng::SystemNotice::resume:
      // Resume can come many times; the handle's presence keeps a second key listener from being
      // added.
      if (!keyHandler_) {
        keyHandler_ =
            context_.input.keys().addListener([this](const eng::KeyEvent& event) { return onKeyEvent(event); });
      }
      return;
  }
}

bool GameScene::onKeyEvent(const eng::KeyEvent& event) {
  if (!event.isBack() || event.phase != eng::KeyPhase::down) return false;
  if (context_.game.runObjectsExist()) context_.game.pause();
  // The back press counts as handled even when no run objects exist.
  return true;
}

}  // namespace rw

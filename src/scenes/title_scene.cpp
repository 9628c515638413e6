#include "src/scenes/title_scene.hpp"

#include "src/app/app_context.hpp"
#include "src/scenes/scene_names.hpp"

namespace rw {

TitleScene::TitleScene(AppContext& context) : context_(context), scope_(context.app.makeScope()) {}

void TitleScene::create(const eng::Ref<eng::Group>& view) {
  screen_ = TitleScreen::create(context_);
  screen_->setPosition(eng::kContentWidth / 2, eng::kContentHeight / 2);
  view->insert(screen_);
  // The menus come and go, and the shop changes the vehicle and the bus passes.
  const auto keepReady = [this] { context_.game.keepRunArtReady(screen_ && screen_->menuShowing()); };
  keepReady();
  scope_.every(eng::kFrameMs, keepReady);
}

void TitleScene::enter() {
  context_.app.scenes().purge(kGameScene);
  context_.app.scenes().remove(kGameScene);
}

void TitleScene::destroy() {
  scope_.cancelAll();
  if (screen_) screen_->cleanUp();
  screen_.reset();
}

}  // namespace rw

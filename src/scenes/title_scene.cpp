#include "src/scenes/title_scene.hpp"

#include "src/app/app_context.hpp"
#include "src/scenes/scene_names.hpp"

namespace rw {

void TitleScene::create(const eng::Ref<eng::Group>& view) {
  screen_ = TitleScreen::create(context_);
  screen_->setPosition(eng::kContentWidth / 2, eng::kContentHeight / 2);
  view->insert(screen_);
}

void TitleScene::enter() {
  context_.app.scenes().purge(kGameScene);
  context_.app.scenes().remove(kGameScene);
}

void TitleScene::destroy() {
  if (screen_) screen_->cleanUp();
  screen_.reset();
}

}  // namespace rw

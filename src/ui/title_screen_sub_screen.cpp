/*
 * Builds the background and the BACK and PLAY buttons shared by the title screen's sub-screens,
 * and takes such a screen down when either is pressed. The title screen is held weakly and locked
 * for each use, so a sub-screen does not keep it alive.
 */
#include "src/ui/title_screen_sub_screen.hpp"

#include "src/app/app_context.hpp"
#include "src/ui/title_screen.hpp"

namespace rw {
namespace {

constexpr double kBackW = 120;
constexpr double kPlayW = 290;
constexpr double kPlayH = 110;
constexpr double kEdgeMargin = 20;

}  // namespace

SubScreen::SubScreen(Pass p, AppContext& context)
    : Group(p), context_(context), edges_(CentredEdges::of(context.app.display().screenForLayout())) {}

bool SubScreen::isInert() const {
  // With no title screen set, or one already gone, the answer is false.
  const std::shared_ptr<TitleScreen> parent = myParent_.lock();
  return parent && parent->isInert();
}

eng::Ref<eng::Image> SubScreen::buildBackground() {
  return coverImage(context_.app.display(), *this, edges_, "art/ui/ui_score/score_screen_bg.png", 768, 1280);
}

void SubScreen::buildBackAndPlay() {
  eng::Display& display = context_.app.display();
  eng::Touch& touch = context_.input.touch();
  const double y = bottomRowY(edges_);
  backBtn_ = imageButton(display, touch, "art/ui/ui_objectives/back.png", kBackW, std::nullopt,
                         menuCall(*this, &SubScreen::onBack));
  // The button is placed by its centre, 20 + 120 / 2 = 80 in from the left edge.
  backBtn_->setPosition(edges_.left + kEdgeMargin + kBackW / 2, y);
  insert(backBtn_);
  playBtn_ = imageButton(display, touch, "art/ui/ui_main/play.png", kPlayW, kPlayH,
                         menuCall(*this, &SubScreen::onStartResume));
  playBtn_->setPosition(0, y);
  insert(playBtn_);
}

void SubScreen::onBack() {
  if (const std::shared_ptr<TitleScreen> parent = myParent_.lock()) parent->show();
  cleanUp();
}

void SubScreen::onStartResume() {
  // Locked before cleanUp, so the title screen outlives the removal and onPlay runs with this
  // screen gone.
  const std::shared_ptr<TitleScreen> parent = myParent_.lock();
  cleanUp();
  if (parent) parent->onPlay();
}

void SubScreen::cleanUp() {
  releaseButton(playBtn_);
  releaseButton(backBtn_);
  releaseButtons();
  removeSelf();
}

}  // namespace rw

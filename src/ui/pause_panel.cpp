/*
 * Builds the pause overlay and turns its three buttons into calls on Game. The panel goes on the
 * stage, gets its cover and title, then buttons pinned to the screen's bottom edge through Game's
 * layout. Each handler goes through callOn, which keeps the panel alive while Game releases it in
 * the middle of the call.
 */
#include "src/ui/pause_panel.hpp"

#include "data/sound_groups.hpp"
#include "src/app/app_context.hpp"
#include "src/game/game.hpp"
#include "src/ui/panel_frame.hpp"
#include "src/ui_lib/screen_cover.hpp"

namespace rw {
namespace {

constexpr double kCoverW = 720;
constexpr double kCoverH = 1136;
constexpr eng::Color kCoverColour = eng::Color::rgba(0, 0, 0, 160);
constexpr double kTitleSize = 62;
constexpr double kMenuW = 120;
constexpr double kMenuH = 80;
constexpr double kFaceW = 147;
constexpr double kFaceH = 81;

}  // namespace

eng::Ref<PausePanel> PausePanel::create(Game& game) {
  auto panel = std::make_shared<PausePanel>(Pass{}, game);
  game.context().app.stage()->insert(panel);
  // Not done in the constructor: callOn needs shared_from_this, which works only once a shared_ptr
  // owns the panel.
  panel->build();
  return panel;
}

PausePanel::PausePanel(Pass p, Game& game) : RunPanel(p), game_(game) {}

void PausePanel::build() {
  eng::Display& display = game_.context().app.display();
  eng::Touch& touch = game_.context().input.touch();

  cover_ = screenCover(display, game_.screenLayout, *this, {kCoverW, kCoverH}, {Game::kCentreX, Game::kCentreY});
  cover_->setFillColor(kCoverColour);
  placedText(display, *this, "PAUSED", kFontBlack, kTitleSize, eng::ReferencePoint::Center, 0, 0);

  // Along the bottom edge of the screen, the corner ones in its corners.
  menuBtn_ = placedButton(display, touch, *this, "art/ui/ui_score/menu.png", kMenuW, kMenuH, 0, 0,
                          callOn(*this, &PausePanel::onMenu));
  resumeBtn_ = placedButton(display, touch, *this, "art/ui/resume.png", kFaceW, kFaceH, 0, 0,
                            callOn(*this, &PausePanel::onResume));
  replayBtn_ = placedButton(display, touch, *this, "art/ui/replay.png", kFaceW, kFaceH, 0, 0,
                            callOn(*this, &PausePanel::onReplay));
  ScreenLayout& layout = game_.screenLayout;
  // Buttons are placed by their centres, so half their size keeps them on the screen: MENU sits 60
  // in from the left and 40 up.
  pinToEdges(display, layout, menuBtn_, [](const CentredEdges& e) {
    return eng::Vec2{e.left + kMenuW / 2, e.bottom - kMenuH / 2};
  });
  pinToEdges(display, layout, resumeBtn_, [](const CentredEdges& e) { return eng::Vec2{0, e.bottom - kFaceH / 2}; });
  pinToEdges(display, layout, replayBtn_, [](const CentredEdges& e) {
    return eng::Vec2{e.right - kFaceW / 2, e.bottom - kFaceH / 2};
  });
}

void PausePanel::onMenu() {
  game_.goBack();
  game_.soundMgr->stopMusic(sounds::bg);
}

void PausePanel::onResume() {
  // Set first, because pause() acts on it and also releases this panel.
  game_.pause_coin2 = true;
  game_.pause();
}

void PausePanel::onReplay() {
  game_.pause();
  // By now pause() has released the panel; game_ can still be read because callOn holds the
  // object.
  game_.reset();
}

void PausePanel::cleanUp() {
  if (isReleased()) return;
  // Walks pointers to the members, so that releaseButton empties the members themselves and not
  // copies.
  for (eng::Ref<Button>* button : {&menuBtn_, &resumeBtn_, &replayBtn_}) releaseButton(*button);
  cover_.reset();
  removeSelf();
}

}  // namespace rw

/*
 * Puts the offer on the stage and closes it on the first of three events: a touch on the offer, a
 * Skip or the end of the countdown. Touch listeners answer through accept or through Game's skip
 * flag, while a frame listener drives the bar and reads that flag. Both routes call cleanUp first
 * and set Game's curState afterwards.
 */
#include "src/ui/tow_panel.hpp"

#include <algorithm>

#include "src/app/app_context.hpp"
#include "src/game/game.hpp"
#include "src/ui/panel_frame.hpp"
#include "src/ui_lib/screen_cover.hpp"

namespace rw {
namespace {

// Positions are from the content centre.
constexpr double kBackgroundW = 720;
constexpr double kBackgroundH = 1280;
constexpr double kOfferW = 288;
constexpr double kOfferH = 134;
constexpr double kOfferY = 140;
constexpr double kBarW = 240;
constexpr double kBarH = 24;
constexpr double kBarBelowOffer = 43;  // centre to centre: the slot in the offer's picture
constexpr double kSkipW = 220;
constexpr double kSkipH = 62;
constexpr double kSkipMargin = 30;  // above the screen's bottom edge

}  // namespace

eng::Ref<TowPanel> TowPanel::create(Game& game) {
  auto panel = std::make_shared<TowPanel>(Pass{}, game);
  // Building waits until a shared handle owns the panel, because build hands weak handles to its
  // listeners.
  game.context().app.stage()->insert(panel);
  panel->build();
  return panel;
}

TowPanel::TowPanel(Pass p, Game& game) : RunPanel(p), game_(game), startTime_(game.context().app.clock().now()) {}

void TowPanel::build() {
  AppContext& context = game_.context();
  eng::Display& display = context.app.display();
  game_.skip = false;

  truckGroup_ = display.newGroup(this);
  const eng::Ref<eng::Rect> background = screenCover(display, game_.screenLayout, *truckGroup_,
                                                     {kBackgroundW, kBackgroundH}, {Game::kCentreX, Game::kCentreY});
  background->setAlpha(0);
  towPanelImg_ = placedImage(display, *truckGroup_, "art/ui/Tow_Panel.png", kOfferW, kOfferH, 0, kOfferY);
  truck_timer_ = placedImage(display, *truckGroup_, "art/ui/tow_yellow.png", kBarW, kBarH, 0, kOfferY + kBarBelowOffer);
  // Scaling works from the reference point, so the bar's left end stays put while onFrame shortens
  // it.
  if (truck_timer_) truck_timer_->setReferencePoint(eng::ReferencePoint::CenterLeft);
  skipImg_ = placedImage(display, *truckGroup_, "art/ui/skip_btn.png", kSkipW, kSkipH, 0, 0);
  pinToEdges(display, game_.screenLayout, skipImg_, [](const CentredEdges& e) {
    return eng::Vec2{0, e.bottom - kSkipMargin - kSkipH / 2};
  });

  eng::Touch& touch = context.input.touch();
  // Weak, so that the listeners do not keep a closed panel alive.
  const eng::WeakRef<TowPanel> self = weakSelf(*this);
  if (towPanelImg_) {
    touch.addListener(towPanelImg_, [self](const eng::TouchEvent&) {
      if (const eng::Ref<TowPanel> panel = self.lock()) panel->accept();
      return false;
    });
  }
  if (skipImg_) {
    touch.addListener(skipImg_, [self](const eng::TouchEvent&) {
      if (const eng::Ref<TowPanel> panel = self.lock()) panel->game_.skip = true;
      return false;
    });
  }

  eng::FrameListeners& frames = context.app.frameListeners();
  const eng::FrameListenerHandle key = frames.add([self](double) {
    if (const eng::Ref<TowPanel> panel = self.lock()) panel->onFrame();
  });
  // However the panel goes, its frame work goes with it, and a Skip not yet
  // acted on goes too.
  addReleaseObserver([&frames, key, this] {
    frames.remove(key);
    game_.skip = false;
  });
}

void TowPanel::onFrame() {
  const double elapsed = game_.context().app.clock().now() - startTime_;
  // At 1500 ms the scale is 0.5; from 3000 ms on the difference is zero or less and kMinBarScale
  // takes over.
  if (truck_timer_) truck_timer_->setXScale(std::max(1 - elapsed / timerDuration, kMinBarScale));
  // The slack lets a frame that lands just short of the full time count as the end.
  if (elapsed >= timerDuration - eng::kTimeSlackMs || game_.skip) {
    // The frame listener's locked handle keeps the panel alive through this call, so game_ can
    // still be used after the removal.
    cleanUp();
    game_.curState = RunState::showScorePanel;
  }
}

void TowPanel::accept() {
  cleanUp();
  // A run without data yet gets a fresh record, so the use is counted either way: an absent count
  // becomes 1, a count of 1 becomes 2.
  GameData& run = game_.gameData ? *game_.gameData : game_.gameData.emplace();
  run.towTruckUsed = run.towTruckUsed.value_or(0) + 1;
  game_.curState = RunState::startTowTruck;
}

void TowPanel::cleanUp() {
  if (isReleased()) return;
  truck_timer_.reset();
  towPanelImg_.reset();
  skipImg_.reset();
  truckGroup_.reset();
  removeSelf();
}

}  // namespace rw

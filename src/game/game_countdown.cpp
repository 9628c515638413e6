// The countdown before driving starts (and again after a tow truck), and the
// start-car step that hides the vehicle's jump as it starts.

#include "data/constants/constants.hpp"
#include "data/sound_groups.hpp"
#include "src/app/app_context.hpp"
#include "src/game/game.hpp"
#include "src/game/game_visuals.hpp"

namespace rw {
namespace {

constexpr double kStepMs = 1000;

}  // namespace

// Each step times the next one by tweening the next image to where it already
// stands.
void Game::countdown() {
  auto next = [this](const eng::Ref<eng::Image>& image) {
    timedTween(image, {.xScale = 1, .yScale = 1, .alpha = 1, .time = kStepMs, .onComplete = [this] { countdown(); }});
  };
  switch (theCount) {
    case 3:
      setShown(countDown4, true);
      next(countDown3);
      theCount = 2;
      return;
    case 2:
      setShown(countDown4, false);
      setShown(countDown3, true);
      next(countDown2);
      theCount = 1;
      return;
    case 1:
      setShown(countDown3, false);
      setShown(countDown2, true);
      // Left transparent by an earlier countdown's fade: made opaque again while hidden.
      setShown(countDown1, false);
      next(countDown1);
      theCount = 0;
      return;
    default:
      setShown(countDown2, false);
      setShown(countDown1, true);
      if (countDown1) scope_.to(countDown1, {.alpha = 0, .time = kStepMs});
      if (crashUnderWay_) {
        resumeAfterTow();
      } else {
        startDriving();
      }
      return;
  }
}

void Game::startDriving() {
  prevTime = now();
  listen();
  player->startMoving = true;
  setShown(pause_btn, true);
  setShown(message_widget, true);
  message_widget->resetTimer();
  startCarStep(10);
}

// The end of the countdown after a tow truck: the listeners are still there.
void Game::resumeAfterTow() {
  prevTime = now();
  setPaused(false, false);
  player->decelerating = false;
  player->move_vel_y = player->preBrakeSpeed.value_or(kConstants.PLAYER_MIN_SPEED);
  player->startMoving = true;
  curState = RunState::normal;
  playStartSounds();
  removeFromDisplay(std::move(towTruck));
  crashUnderWay_ = false;
  startCarStep(20);
}

void Game::startCarStep(double delayMs) {
  original_y = player->y();
  player->setVisible(false);
  tires_1->setVisible(false);
  scope_.after(delayMs, [this] {
    player->animation = "Car_Static";
    player->proAnimate = "moving";
    tires_1->setVisible(true);
    player->setY(original_y.value_or(player->y()));
    original_y.reset();
    player->setVisible(true);
  });
}

void Game::listen() {
  frameListener_ = app().frameListeners().add([this](double) { onFrame(); });
  // The relay lets every touch on to whatever else listens.
  touchListener_ = context_.input.touch().addAppListener([this](const eng::TouchEvent& event) {
    touch(event);
    return false;
  });
  eng::Tilt& tilt = context_.input.tilt();
  if (context_.device.platformName == "Android") {
    accelerometerListener_ =
        tilt.addAccelerometerListener([this](const eng::AccelerometerEvent& e) { accelerometer(e); });
  } else {
    gyroscopeListener_ = tilt.addGyroscopeListener([this](const eng::GyroscopeEvent& e) { gyroscope(e); });
  }
}

void Game::stopListening() {
  app().frameListeners().remove(frameListener_);
  context_.input.touch().removeListener(touchListener_);
  context_.input.tilt().removeGyroscopeListener(gyroscopeListener_);
  context_.input.tilt().removeAccelerometerListener(accelerometerListener_);
}

}  // namespace rw

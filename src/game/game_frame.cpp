// The per-frame handler, the lasting states and the input relays.

#include <algorithm>
#include <cmath>

#include "data/constants/constants.hpp"
#include "data/sound_groups.hpp"
#include "engine/clock.hpp"
#include "src/app/app_context.hpp"
#include "src/game/game.hpp"
#include "src/game/game_hooks.hpp"

namespace rw {
namespace {

constexpr double kTyreOffset = 7;
constexpr double kBusPassFadeStep = 0.02;
constexpr double kLeanStep = 0.5;
constexpr double kLevelStep = 0.8;

}  // namespace

// Requests left by the last frame come first, then the tyres, the bus pass button and the lean,
// then the state step that moves the world. The crash timeline follows it, so a crash raised by an
// update is picked up in the same frame.
void Game::onFrame() {
  player->setX(std::clamp(player->x(), kMinCarX, kMaxCarX));
  relaySounds();
  if (message) {
    message_widget->showMessage(*message);
    message.reset();
  }
  followWithTyres();
  fadeBusPassButton();
  if (!player->gameover && !game_paused) lean();

  const double time = now();
  // startDriving and resumeAfterTow set prevTime to the current time, so the first frame after a
  // countdown does not count the wait as driving time.
  const double dt = time - prevTime;
  stateStep(dt);
  if (!game_paused && gameHUD) gameHUD->toFront();
  prevTime = time;
  if (player->gameover) crashTimeline();
  if (player->puddled) tires_1->setVisible(false);
}

void Game::relaySounds() {
  if (sfxCoin) {
    soundMgr->playEffect(sounds::coinCollect);
    sfxCoin = false;
  }
  if (sfxDrain) {
    soundMgr->playEffect(sounds::drainCollect);
    sfxDrain = false;
  }
  if (sfxCamera) {
    soundMgr->playEffect(sounds::dumperCamera);
    sfxCamera = false;
  }
}

void Game::followWithTyres() {
  const double velX = player->move_vel_x.value_or(0);
  const bool moving = player->move_vel_y.value_or(0) != 0;
  double x = player->x();
  // The tyres shift 7 units towards the side the car drifts to, but only while it also drives:
  // with the car at x 320 and a sideways speed of -50 they stand at 313.
  if (moving && velX < 0) x -= kTyreOffset;
  if (moving && velX > 0) x += kTyreOffset;
  tires_1->setPosition(x, player->y());
}

void Game::fadeBusPassButton() {
  const eng::Ref<eng::Group>& button = player->busPassDisplay;
  if (!button) return;
  // Once tapped it stays gone: the stop starts from the recorded speed, which
  // may be faster than the base speed for a few frames.
  if (player_data->busPassCount > 0 && !player->stopping &&
      player->move_vel_y.value_or(0) <= kConstants.PLAYER_MIN_SPEED) {
    // The step is per frame, not per millisecond: going from 0 to full takes about 50 frames,
    // while the other branch hides the button at once.
    if (button->alpha() < 1) {
      button->setAlpha(button->alpha() + kBusPassFadeStep);
      button->setVisible(true);
    }
  } else {
    button->setAlpha(0);
  }
}

void Game::lean() {
  if (player->turnEnabled && player->turnDirection) {
    if (*player->turnDirection <= -90) rightTurnAnim();
    if (*player->turnDirection >= 90) leftTurnAnim();
  }
  // Takes the lean back by one step a frame until it reaches or passes zero, then snaps to 0 and
  // clears the flag. With a step of -0.8, a rotation of 1.2 goes to 0.4, to -0.4, then to 0.
  auto level = [this](bool stillTilted, double step, bool& flag) {
    if (stillTilted) {
      player->setRotation(player->rotation() + step);
      tires_1->setRotation(tires_1->rotation() + step);
    } else {
      player->setRotation(0);
      tires_1->setRotation(0);
      flag = false;
    }
  };
  if (evenOutAfterRight && !player->turnDirection) level(player->rotation() > 0, -kLevelStep, evenOutAfterRight);
  if (evenOutAfterLeft && !player->turnDirection) level(player->rotation() < 0, kLevelStep, evenOutAfterLeft);
}

void Game::rightTurnAnim() {
  player->setRotation(player->rotation() + kLeanStep);
  tires_1->setRotation(tires_1->rotation() + kLeanStep);
  evenOutAfterRight = true;
}

void Game::leftTurnAnim() {
  player->setRotation(player->rotation() - kLeanStep);
  tires_1->setRotation(tires_1->rotation() - kLeanStep);
  evenOutAfterLeft = true;
}

void Game::stateStep(double dt) {
  frameDt_ = dt;
  switch (curState) {
    case RunState::normal: normalStep(dt); return;
    case RunState::rotating: rotationStep(dt); return;
    case RunState::waiting:
      // Dropped on each waiting frame, so a turn asked for before or during the wait is not still
      // pending when driving resumes.
      player->turnDirection.reset();
      player->turnEnabled = false;
      return;
    case RunState::fadeToBlack: fadeToBlack(); return;
    case RunState::fadeFromBlack: fadeFromBlack(); return;
    case RunState::startBusPass: startBusPass(); return;
    case RunState::finishBusPass: finishBusPass(); return;
    case RunState::startTowTruck: startTowTruck(); return;
    case RunState::finishTowTruck: finishTowTruck(); return;
    case RunState::showScorePanel: showScorePanel(); return;
    case RunState::showTowPanel: curState = RunState::waiting; return;
  }
}

void Game::normalStep(double dt) {
  if (!game_paused) {
    // Hit tests compare where things stand after each update, so a frame
    // longer than the real clock ever gives (a long virtual step) goes in
    // pieces that each move the car less than it takes to cross the thinnest
    // hazard; a crash or a turn ends the frame where it happened.
    const int pieces = std::max(1, static_cast<int>(std::ceil((dt - eng::kTimeSlackMs) / eng::kMostFrameMs)));
    // The flag as the frame began: when a crash is already under way all pieces still run, and
    // only a change stops them.
    const bool over = player->gameover;
    for (int piece = 0; piece < pieces; ++piece) {
      // Equal pieces that add up to dt: a frame 2.5 times as long as kMostFrameMs is cut into
      // three.
      updateObjects(dt / pieces);
      if (curState != RunState::normal || player->gameover != over) break;
    }
  }
  // Comes after the walk, so queued objects are not killed while the list is being updated; it
  // also runs while the game is paused.
  drainKillQueue();
}

void Game::updateObjects(double dt) {
  // The list is not re-sorted during the walk; an update may still add to it.
  const std::size_t count = objects.size();
  for (std::size_t i = 0; i < count && i < objects.size(); ++i) {
    // A reference of its own keeps the object alive through its update, even if that update takes
    // it out of the list or makes the vector move its storage.
    const eng::Ref<GameObject> obj = objects[i];
    obj->update(dt);
  }
  // Speed is per second and dt in milliseconds: 500 units a second over 20 ms takes 10 off the
  // view's y. During a crash the view stays where it is.
  if (!player->gameover) gameView->setY(gameView->y() - player->move_vel_y.value_or(0) * dt / 1000);
}

void Game::bhvrUpdate(const char* type, const char* key, GameObject& obj, double dt) {
  if (const BhvrDef* def = bhvrMap().findBhvr(type, key)) {
    if (def->update) def->update(obj, dt);
  }
}

void Game::touch(const eng::TouchEvent& event) { relayToControls(&ControlsHooks::globalTouch, event); }

void Game::gyroscope(const eng::GyroscopeEvent& event) { relayToControls(&ControlsHooks::globalAccelerometer, event); }

void Game::accelerometer(const eng::AccelerometerEvent& event) {
  relayToControls(&ControlsHooks::globalAccelerometerAndroid, event);
}

template <class Event>
void Game::relayToControls(void (ControlsHooks::*handler)(GameObject&, const Event&), const Event& event) {
  // player still points at a released object after a run, so a null check would not do; the flag
  // tells whether the run's objects exist. Input during a pause is dropped, not kept for later.
  if (game_paused || !runObjectsExist_) return;
  if (auto* controls = hooksOf<ControlsHooks>(bhvrMap(), hook_types::controls)) {
    (controls->*handler)(*player, event);
  }
}

}  // namespace rw

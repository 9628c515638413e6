#pragma once

// A player who keeps the car on the road: swipes every corner the way it goes
// (CornerDriver) and tilts around what would crash the car (road_ahead.hpp,
// dodge_planner.hpp), back to the middle when the road is clear. It never
// brakes: every brake raises the rain gauge. Every touch and tilt goes in as
// an input-script line (ScriptRecorder), so the runner can drive the same run.

#include <string>

#include "engine/app.hpp"
#include "engine/clock.hpp"
#include "engine/input.hpp"
#include "scenes/corner_driver.hpp"
#include "scenes/dodge_planner.hpp"
#include "scenes/road_ahead.hpp"
#include "scenes/script_recorder.hpp"

namespace rw::test {

class RoadDriver {
 public:
  RoadDriver(eng::App& app, eng::Input& input) : recorder_(app, input) {}

  // Call between frames.
  void step(const Game& game) {
    if (swipeWindowClosing(game)) swipe(game);
    if (!recorder_.busy()) tilt(steer(game));
  }

  // Holds the device level from the next frame on.
  void letGo() { tilt(0); }

  ScriptRecorder& recorder() { return recorder_; }
  int swipes() const { return corners_.swipes(); }

 private:
  // A swipe ends on the frame after it began, so that the tilt waits one
  // frame for it at most.
  static constexpr const char* kSwipeMs = "1";
  // The swipe begins this many frames before the car leaves the turn area:
  // the car leans into the corner from the swipe until the world turns, and
  // a car that leans wide has less room past what lies beyond the corner.
  static constexpr double kSwipeLead = 8;

  // Outside a turn area too, so that the corner driver sees the car leave it.
  static bool swipeWindowClosing(const Game& game) {
    const GameObject* car = game.player.get();
    if (!car || !car->turnEnabled) return true;
    const std::optional<DodgeView::Corner> corner = roadAhead(game).corner;
    return !corner || corner->areaOutIn <= kSwipeLead * fallOf(*car);
  }

  // How far the road moves down the screen in a frame.
  static double fallOf(const GameObject& car) { return -car.move_vel_y.value_or(0) * eng::kFrameMs / 1000; }

  void swipe(const Game& game) {
    if (const std::optional<Turn> turn = corners_.swipeDue(game)) {
      const eng::Vec2 from = CornerDriver::kSwipeFrom;
      const eng::Vec2 to = CornerDriver::swipeTo(*turn);
      recorder_.play("drag " + std::to_string(int(from.x)) + " " + std::to_string(int(from.y)) + " " +
                     std::to_string(int(to.x)) + " " + std::to_string(int(to.y)) + " " + kSwipeMs);
    }
  }

  int steer(const Game& game) {
    const GameObject* car = game.player.get();
    if (!car || car->gameover || car->turnEnabled || game.game_paused || game.curState != RunState::normal) {
      return 0;
    }
    DodgeView view = roadAhead(game);
    // The car's own box about its origin when it does not skid: all that its
    // picture has covered, as it wobbles.
    const eng::Ref<eng::Sprite>& picture = car->state.animation.sprite_anim;
    eng::Bounds own = eng::Bounds::none();
    if (!car->accumulateBounds(eng::Affine{}, own)) return 0;
    if (!picture || picture->sequence() != "Car_Fishtail") ownBox_.include(own);
    view.carX = car->x();
    view.ownBox = ownBox_;
    view.lean = car->rotation();
    const eng::Bounds shown = car->contentBounds();
    const eng::Bounds turned = DodgePlanner::leaning(own, view.lean);
    view.origin = {shown.xMin - turned.xMin, shown.yMin - turned.yMin};
    view.fall = fallOf(*car);
    view.leftOK = car->slideLeftOK;
    view.rightOK = car->slideRightOK;
    return planner_.next(view);
  }

  void tilt(int way) {
    if (way == tilt_) return;
    tilt_ = way;
    recorder_.play("gyro " + std::to_string(way));
  }

  ScriptRecorder recorder_;
  CornerDriver corners_;
  DodgePlanner planner_;
  int tilt_ = 0;
  eng::Bounds ownBox_ = eng::Bounds::none();
};

// Ticks with the driver at the wheel until the car has gone `feet` with no
// corner under way, the run has ended, or the clock has reached `limitMs`.
inline void driveUntil(eng::App& app, const Game& game, RoadDriver& driver, double feet, double limitMs) {
  const auto there = [&] {
    const GameObject* car = game.player.get();
    return car && (car->gameover || (car->totalFeetTraveled >= feet && !cornerUnderWay(game)));
  };
  while (!there() && app.clock().now() < limitMs) {
    driver.step(game);
    app.tick();
  }
}

}  // namespace rw::test

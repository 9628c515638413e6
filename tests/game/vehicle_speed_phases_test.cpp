// The brake, start and bus-pass stop ramps.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "src/game/behavior/controls_speed_phases.hpp"

namespace rw::test {
namespace {

constexpr double kFrame = 1000.0 / 60;

// The car's fields and a clock; notes of every frame are kept.
struct Car {
  ObjectKeys keys;
  ObjectFields fields;
  ControlsState state;
  double now = 0;
  int brakeSounds = 0;
  int tyresShown = 0;
  int stops = 0;

  explicit Car(double speed) { keys.move_vel_y = speed; }

  double v() const { return *keys.move_vel_y; }

  void frame(double dt = kFrame) {
    now += dt;
    const SpeedPhaseNotes notes = stepSpeedPhases(keys, fields, state, dt);
    brakeSounds += notes.brakeBegan;
    tyresShown += notes.showTyres;
    stops += notes.stopped;
  }

  // Frames until pred holds (at most 10 s); the time it first held.
  template <class Pred>
  double until(Pred pred) {
    for (int i = 0; i < 600; ++i) {
      frame();
      if (pred()) return now;
    }
    ADD_FAILURE() << "never happened";
    return now;
  }

  // The start of a run: a start request, then the ramp to full speed.
  void startRamp() {
    fields.startMoving = true;
    until([this] { return state.brakingAllowed; });
  }
};

TEST(VehicleSpeedPhases, ABrakeAt600SlowsToAQuarterHoldsAndComesBackInAboutHalfASecondEach) {
  Car car(-600);
  car.startRamp();
  ASSERT_EQ(car.v(), -600);
  ASSERT_TRUE(beginBrake(car.keys, car.fields, car.state));
  const double braked = car.now;

  const double slowed = car.until([&] { return car.v() == -150; }) - braked;
  EXPECT_NEAR(slowed, 500, kFrame);
  EXPECT_EQ(car.brakeSounds, 1);
  EXPECT_EQ(car.fields.animation, "Car_Stop");

  car.fields.animation.reset();
  const double held = car.until([&] { return car.v() != -150; }) - braked - slowed;
  EXPECT_NEAR(held, 500 + kFrame, kFrame);
  EXPECT_EQ(car.tyresShown, 1);
  EXPECT_EQ(car.fields.animation, "Car_Static");
  EXPECT_EQ(car.fields.proAnimate, "moving");
  EXPECT_FALSE(car.state.brakingAllowed);

  const double back = car.until([&] { return car.v() == -600; }) - braked - slowed - held;
  EXPECT_NEAR(back, 500, kFrame);
  car.frame();
  EXPECT_TRUE(car.state.brakingAllowed);
  EXPECT_EQ(car.brakeSounds, 1);
  EXPECT_EQ(car.tyresShown, 1);
}

TEST(VehicleSpeedPhases, TheStartRampJumpsToAQuarterAfterOneStillFrame) {
  Car car(-600);
  car.fields.startMoving = true;
  car.frame();
  EXPECT_EQ(car.v(), 0);
  EXPECT_EQ(car.fields.preBrakeSpeed, -600);
  EXPECT_FALSE(car.fields.startMoving);
  car.frame();
  EXPECT_NEAR(car.v(), -600 * (0.25 + 0.75 * kFrame / 500), 1e-9);
  EXPECT_FALSE(beginBrake(car.keys, car.fields, car.state));
}

TEST(VehicleSpeedPhases, TheStopRampsFromThePreBrakeSpeedToZeroThenHandsOver) {
  Car car(-600);
  car.startRamp();
  car.keys.move_vel_y = -1000;  // sped up since the start
  car.fields.stopping = true;
  const double began = car.now;
  car.frame();
  EXPECT_NEAR(car.v(), -600 * (1 - kFrame / 500), 1e-9);

  const double still = car.until([&] { return car.v() == 0; }) - began;
  EXPECT_NEAR(still, 500, kFrame);
  EXPECT_EQ(car.stops, 0);
  car.frame();
  EXPECT_EQ(car.stops, 1);
  EXPECT_FALSE(car.fields.stopping);
  EXPECT_FALSE(car.state.brakingAllowed);
}

TEST(VehicleSpeedPhases, ABusPassTappedAsARampEndsStillReachesTheBus) {
  // The tap lands while the ramp is still running, in each of its last frames.
  for (int framesLeft = 1; framesLeft <= 4; ++framesLeft) {
    SCOPED_TRACE(framesLeft);
    Car car(-600);
    car.fields.startMoving = true;
    car.frame();
    for (int i = 0; i < 31 - framesLeft; ++i) car.frame();
    ASSERT_TRUE(car.state.accelerating);
    car.fields.stopping = true;
    const double began = car.now;
    car.until([&] { return car.stops == 1; });
    EXPECT_EQ(car.v(), 0);
    EXPECT_NEAR(car.now - began, 500 + kFrame, kFrame / 2);

    // The bus sequence later restarts the car towards the recorded speed.
    car.keys.move_vel_y = *car.fields.preBrakeSpeed;
    car.startRamp();
    EXPECT_EQ(car.v(), -600);
  }
}

TEST(VehicleSpeedPhases, ARescueAfterACrashInAnyPhaseLeavesTheNextBrakeLikeAnyOther) {
  struct Case {
    const char* what;
    double crashAfterMs;
  };
  // Slowing down (tyres hidden, sound played), holding, speeding up again.
  const Case cases[] = {{"slowing", 200}, {"holding", 800}, {"speeding up", 1200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Car car(-600);
    car.startRamp();
    beginBrake(car.keys, car.fields, car.state);
    const double braked = car.now;
    car.until([&] { return car.now - braked >= c.crashAfterMs; });

    // The crash freezes the phases; the tow truck clears `decelerating`,
    // restores the recorded speed and asks for a start.
    car.keys.move_vel_y = 0;
    car.fields.decelerating = false;
    car.keys.move_vel_y = car.fields.preBrakeSpeed;
    car.fields.startMoving = true;
    car.frame();
    EXPECT_EQ(car.v(), 0);
    car.until([&] { return car.state.brakingAllowed; });
    EXPECT_EQ(car.v(), -600);
    EXPECT_EQ(car.tyresShown, 1) << "tyres hidden by the brake are shown again, once";

    ASSERT_TRUE(beginBrake(car.keys, car.fields, car.state));
    const double again = car.now;
    car.until([&] { return car.state.brakingAllowed; });
    EXPECT_EQ(car.brakeSounds, 2);
    EXPECT_EQ(car.tyresShown, 2);
    EXPECT_NEAR(car.now - again, 1500, kFrame);
  }
}

TEST(VehicleSpeedPhases, ARescueStartDropsAStopThatACrashInterrupted) {
  Car car(-600);
  car.startRamp();
  car.fields.stopping = true;
  car.frame();
  car.frame();
  car.keys.move_vel_y = *car.fields.preBrakeSpeed;  // the tow truck's restart
  car.fields.startMoving = true;
  car.until([&] { return car.state.brakingAllowed; });
  EXPECT_EQ(car.v(), -600);
  EXPECT_FALSE(car.fields.stopping);
  car.until([&] { return car.now > 3000; });
  EXPECT_EQ(car.stops, 0);
  EXPECT_EQ(car.v(), -600);
}

TEST(VehicleSpeedPhases, SlowingDownEndsAtItsSafetyLimit) {
  Car car(-600);
  car.startRamp();
  beginBrake(car.keys, car.fields, car.state);
  // Speed-ups keep the car faster than a quarter of the recorded speed.
  int frames = 0;
  while (car.fields.decelerating && frames < 100) {
    car.keys.move_vel_y = -2000;
    car.frame();
    ++frames;
  }
  EXPECT_EQ(frames, 33);  // the first frame past 550 ms
  EXPECT_TRUE(car.state.drivingMissDaisy);
  EXPECT_EQ(car.state.decelerating_dt, 0);
}

}  // namespace
}  // namespace rw::test

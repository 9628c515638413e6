#pragma once

// Device tilt: the gyroscope's rotation rate about the device's y axis and
// the accelerometer's gravity along its x axis.
//
// Sign convention, for both: POSITIVE STEERS RIGHT.
// - Gyroscope, `yRotation` in rad/s: the device's y axis runs up the screen
//   (held in portrait); the rate is positive while the right edge turns down
//   (right-hand rule about +y), as SDL's gyroscope reports it.
// - Accelerometer, `xGravity` in g: the share of gravity along the device's
//   x axis (to the right of the screen); positive while the right edge is
//   lower than the left. SDL reports the opposite (the force holding the
//   device up), in m/s^2; the sign flip and the scale are made here.
// - Desktop stand-in: Right or D held gives a gyroscope rate of +1, Left or A
//   held -1, both or neither 0.
//
// Readings are kept as they arrive (a sensor, the stand-in keys or the input
// script) and sent to the listeners at a sampling rate: at most once per tick,
// each tick by default. The game listens to the accelerometer on Android and
// to the gyroscope elsewhere; both are always offered.

#include <optional>

#include "engine/listener_list.hpp"

namespace eng {

struct GyroscopeEvent {
  double yRotation = 0;  // rad/s
};

struct AccelerometerEvent {
  double xGravity = 0;  // g
};

struct GyroscopeListenerTag;
using GyroscopeListeners = ListenerList<GyroscopeListenerTag, const GyroscopeEvent&>;
using GyroscopeListenerHandle = GyroscopeListeners::Key;
struct AccelerometerListenerTag;
using AccelerometerListeners = ListenerList<AccelerometerListenerTag, const AccelerometerEvent&>;
using AccelerometerListenerHandle = AccelerometerListeners::Key;

class Tilt {
 public:
  GyroscopeListenerHandle addGyroscopeListener(GyroscopeListeners::Listener listener) {
    return gyroscopeListeners_.add(std::move(listener));
  }
  bool removeGyroscopeListener(GyroscopeListenerHandle handle) { return gyroscopeListeners_.remove(handle); }
  AccelerometerListenerHandle addAccelerometerListener(AccelerometerListeners::Listener listener) {
    return accelerometerListeners_.add(std::move(listener));
  }
  bool removeAccelerometerListener(AccelerometerListenerHandle handle) {
    return accelerometerListeners_.remove(handle);
  }

  // Accelerometer events a second; 0 or less means every tick.
  void setAccelerometerRate(double perSecond);

  // The latest readings (the way in for every source).
  void setRotationRate(double yRotation) { gyroscope_.value = yRotation; }
  void setGravity(double xGravity) { accelerometer_.value = xGravity; }
  double gravity() const { return accelerometer_.value; }

  // The stand-in keys: SDL scancodes going down and up. True when the key is
  // one of them.
  bool feedKey(int scancode, bool down);

  // Tick step: sends the readings that are due.
  void sample(double nowMs);

 private:
  struct Channel {
    double value = 0;
    double intervalMs = 0;
    std::optional<double> nextDue;
    bool due(double nowMs);
  };

  Channel gyroscope_;
  Channel accelerometer_;
  GyroscopeListeners gyroscopeListeners_;
  AccelerometerListeners accelerometerListeners_;
  unsigned held_ = 0;  // one bit per stand-in key
};

}  // namespace eng

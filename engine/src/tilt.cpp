/*
 * Lets arrow and letter keys stand in for a gyroscope and sends gyroscope and accelerometer
 * events, each at its own interval, whenever sample() is called.
 */
#include "engine/tilt.hpp"

#include <SDL_scancode.h>

#include <algorithm>

#include "engine/clock.hpp"

namespace eng {

namespace {

struct StandIn {
  SDL_Scancode scancode;
  unsigned bit;
};
constexpr StandIn kStandIns[] = {
    {SDL_SCANCODE_LEFT, 1u},
    {SDL_SCANCODE_A, 2u},
    {SDL_SCANCODE_RIGHT, 4u},
    {SDL_SCANCODE_D, 8u},
};
// Each key has its own bit, so letting go of A while the left arrow is still held keeps the tilt.
constexpr unsigned kLeftBits = 1u | 2u;
constexpr unsigned kRightBits = 4u | 8u;

}  // namespace

void Tilt::setAccelerometerRate(double perSecond) {
  // A rate of zero or less gives interval 0, which makes an event due at each sample.
  accelerometer_.intervalMs = perSecond > 0 ? 1000.0 / perSecond : 0;
  accelerometer_.nextDue.reset();  // the new rhythm starts at the next tick
}

bool Tilt::feedKey(int scancode, bool down) {
  const auto* const key = std::find_if(std::begin(kStandIns), std::end(kStandIns),
                                       [scancode](const StandIn& s) { return s.scancode == scancode; });
  if (key == std::end(kStandIns)) return false;
  held_ = down ? held_ | key->bit : held_ & ~key->bit;
  const double left = (held_ & kLeftBits) != 0 ? 1 : 0;
  const double right = (held_ & kRightBits) != 0 ? 1 : 0;
  // Both directions held cancel out to 0.
  setRotationRate(right - left);
  return true;
}

bool Tilt::Channel::due(double nowMs) {
  if (nextDue && nowMs + kTimeSlackMs < *nextDue) return false;
  // At most one event a tick, and no burst after a long frame.
  const double next = nextDue.value_or(nowMs) + intervalMs;
  // With interval 10 and an event due at 100, a tick at 103 sets the next to 110 and keeps the
  // rhythm; a tick at 125 is past 110, so the next is 135.
  nextDue = next <= nowMs ? nowMs + intervalMs : next;
  return true;
}

void Tilt::sample(double nowMs) {
  if (gyroscope_.due(nowMs)) gyroscopeListeners_.dispatch(GyroscopeEvent{gyroscope_.value});
  if (accelerometer_.due(nowMs)) accelerometerListeners_.dispatch(AccelerometerEvent{accelerometer_.value});
}

}  // namespace eng

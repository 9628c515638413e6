/*
 * Keeps a running time in milliseconds that follows SDL's performance counter or, for a virtual
 * clock, moves only by the steps passed to advance.
 */
#include "engine/clock.hpp"

#include <SDL.h>

#include <algorithm>

namespace eng {

Clock::Clock(bool isVirtualClock, std::uint64_t start) : virtual_(isVirtualClock), counted_(start) {}

Clock Clock::makeReal() { return Clock(false, SDL_GetPerformanceCounter()); }

Clock Clock::makeVirtual() { return Clock(true, 0); }

void Clock::advance(double dtMs) {
  if (virtual_) {
    if (dtMs > 0.0) {
      now_ += dtMs;
    }
    return;
  }
  const std::uint64_t counter = SDL_GetPerformanceCounter();
  const double elapsedMs =
      static_cast<double>(counter - counted_) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  counted_ = counter;
  // After a long pause only kMostFrameMs is added; the rest is dropped, since counted_ has already
  // moved on.
  now_ += std::min(elapsedMs, kMostFrameMs);
}

}  // namespace eng

#include "engine/clock.hpp"

#include <SDL.h>

namespace eng {

Clock::Clock(bool isVirtualClock, std::uint64_t start) : virtual_(isVirtualClock), start_(start) {}

Clock Clock::makeReal() { return Clock(false, SDL_GetPerformanceCounter()); }

Clock Clock::makeVirtual() { return Clock(true, 0); }

void Clock::advance(double dtMs) {
  if (virtual_) {
    if (dtMs > 0.0) {
      now_ += dtMs;
    }
    return;
  }
  const std::uint64_t ticks = SDL_GetPerformanceCounter() - start_;
  now_ = static_cast<double>(ticks) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace eng

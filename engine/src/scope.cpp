/*
 * Remembers the timers and tweens started through it, so that cancelAll can stop them together.
 * Handles that are no longer live are swept out as the lists fill. Moving a Scope passes its
 * handles on.
 */
#include "engine/scope.hpp"

#include <algorithm>
#include <utility>

namespace eng {

Scope::Scope(Scope&& other) noexcept
    : timers_(other.timers_),
      tweens_(other.tweens_),
      timerHandles_(std::move(other.timerHandles_)),
      tweenHandles_(std::move(other.tweenHandles_)) {
  // Emptied so that the source cannot cancel what it has given away.
  other.timerHandles_.clear();
  other.tweenHandles_.clear();
}

Scope& Scope::operator=(Scope&& other) noexcept {
  if (this != &other) {
    // This scope's own handles belong to the old timers_ and tweens_, so they are cancelled before
    // those pointers are replaced.
    cancelAll();
    timers_ = other.timers_;
    tweens_ = other.tweens_;
    timerHandles_ = std::move(other.timerHandles_);
    tweenHandles_ = std::move(other.tweenHandles_);
    other.timerHandles_.clear();
    other.tweenHandles_.clear();
  }
  return *this;
}

template <class H, class IsLive>
void Scope::remember(std::vector<H>& handles, H handle, IsLive isLive) {
  // Sweeps only when the next push would reallocate. With room for 8, the ninth handle first
  // clears out the dead ones, and the vector grows only if all 8 are live.
  if (handles.size() == handles.capacity()) {
    handles.erase(std::remove_if(handles.begin(), handles.end(), [&](H h) { return !isLive(h); }), handles.end());
  }
  handles.push_back(handle);
}

TimerHandle Scope::keep(TimerHandle handle) {
  remember(timerHandles_, handle, [this](TimerHandle h) { return timers_->isPending(h); });
  return handle;
}

TimerHandle Scope::after(double delayMs, std::function<void()> fn) {
  return keep(timers_->after(delayMs, std::move(fn)));
}

TimerHandle Scope::every(double periodMs, std::function<void()> fn) {
  return keep(timers_->every(periodMs, std::move(fn)));
}

TweenHandle Scope::to(const Ref<DisplayObject>& target, TweenParams params) {
  const TweenHandle handle = tweens_->to(target, std::move(params));
  remember(tweenHandles_, handle, [this](TweenHandle h) { return tweens_->isRunning(h); });
  return handle;
}

void Scope::cancelAll() {
  for (const TimerHandle handle : timerHandles_) {
    timers_->cancel(handle);
  }
  for (const TweenHandle handle : tweenHandles_) {
    tweens_->cancel(handle);
  }
  timerHandles_.clear();
  tweenHandles_.clear();
}

}  // namespace eng

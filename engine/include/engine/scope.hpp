#pragma once

#include <functional>
#include <vector>

#include "engine/timers.hpp"
#include "engine/tweens.hpp"

namespace eng {

// Owns the timers and tweens made through it, so that whatever owns the scope
// (a run, a screen) can drop all of its pending work at once. Destroying the
// scope cancels too. A scope must not outlive the Timers and Tweens it uses.
class Scope {
 public:
  Scope(Timers& timers, Tweens& tweens) : timers_(&timers), tweens_(&tweens) {}
  ~Scope() { cancelAll(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  Scope(Scope&& other) noexcept;
  Scope& operator=(Scope&& other) noexcept;

  TimerHandle after(double delayMs, std::function<void()> fn);
  TimerHandle every(double periodMs, std::function<void()> fn);
  TweenHandle to(const Ref<DisplayObject>& target, TweenParams params);

  // Cancels every pending timer and running tween made through this scope.
  // Safe to call any number of times; the scope stays usable.
  void cancelAll();

 private:
  // Forgets handles whose work has ended, so the lists stay as long as the
  // work actually pending.
  template <class H, class IsLive>
  static void remember(std::vector<H>& handles, H handle, IsLive isLive);
  TimerHandle keep(TimerHandle handle);

  Timers* timers_;
  Tweens* tweens_;
  std::vector<TimerHandle> timerHandles_;
  std::vector<TweenHandle> tweenHandles_;
};

}  // namespace eng

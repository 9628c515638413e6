#include "engine/timers.hpp"

#include <algorithm>
#include <utility>

namespace eng {

TimerHandle Timers::after(double delayMs, std::function<void()> fn) {
  return add(delayMs, std::nullopt, std::move(fn));
}

TimerHandle Timers::every(double periodMs, std::function<void()> fn) {
  return add(periodMs, std::max(periodMs, 0.0), std::move(fn));
}

TimerHandle Timers::add(double delayMs, std::optional<double> periodMs, std::function<void()> fn) {
  const double due = clock_.now() + std::max(delayMs, 0.0);
  return timers_.insert(Timer{due, periodMs, nextOrder_++, std::move(fn)});
}

bool Timers::cancel(TimerHandle handle) { return timers_.erase(handle); }

void Timers::fireDue(double now) {
  due_.clear();
  timers_.forEachInOrder([&](TimerHandle handle) {
    const Timer& timer = *timers_.find(handle);
    if (timer.due <= now + kTimeSlackMs) {
      due_.push_back(Due{timer.due, timer.order, handle});
    }
  });
  std::sort(due_.begin(), due_.end(),
            [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });

  // Timers made or re-armed by these callbacks are not in due_: they wait.
  for (const Due& entry : due_) {
    Timer* timer = timers_.find(entry.handle);
    if (timer == nullptr) {
      continue;  // cancelled by an earlier callback of this step
    }
    // The callback runs from a local so that it may cancel its own timer.
    std::function<void()> fn = std::move(timer->fn);
    const bool repeating = timer->period.has_value();
    if (!repeating) {
      timers_.erase(entry.handle);
    }
    fn();
    if (repeating) {
      if (Timer* again = timers_.find(entry.handle)) {
        again->fn = std::move(fn);
        again->due += *again->period;
      }
    }
  }
}

}  // namespace eng

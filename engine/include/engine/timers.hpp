#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/clock.hpp"
#include "engine/slot_map.hpp"

namespace eng {

struct TimerTag;
using TimerHandle = Handle<TimerTag>;

// One-shot and repeating timers on a clock.
//
// A timer fires in the first `fireDue` whose time is at or after its due time.
// Timers due in the same step fire in order of due time, then of creation. A
// timer made or re-armed inside a step waits for the next step, even when it is
// already due, so a repeating timer fires at most once per step and keeps its
// rhythm (next due = previous due + period). Callbacks may make and cancel
// timers freely; a cancelled timer never fires again.
class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock), timers_(kRoom) { due_.reserve(kRoom); }

  TimerHandle after(double delayMs, std::function<void()> fn);
  TimerHandle every(double periodMs, std::function<void()> fn);

  // True when the timer was still pending. Stale and default handles do nothing.
  bool cancel(TimerHandle handle);
  bool isPending(TimerHandle handle) const { return timers_.contains(handle); }
  std::size_t pendingCount() const { return timers_.size(); }

  // Tick step: fires every timer due by `now`.
  void fireDue(double now);

 private:
  struct Timer {
    double due;
    std::optional<double> period;  // absent for a one-shot timer
    std::uint64_t order;
    std::function<void()> fn;
  };
  struct Due {
    double due;
    std::uint64_t order;
    TimerHandle handle;
  };

  // Enough at once for a busy scene: past it, making one may allocate.
  static constexpr std::size_t kRoom = 64;

  TimerHandle add(double delayMs, std::optional<double> periodMs, std::function<void()> fn);

  const Clock& clock_;
  SlotMap<Timer, TimerTag> timers_;
  std::vector<Due> due_;  // scratch, kept to avoid allocating per step
  std::uint64_t nextOrder_ = 0;
};

}  // namespace eng

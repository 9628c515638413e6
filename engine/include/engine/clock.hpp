#pragma once

#include <cstdint>

namespace eng {

// One frame lasts this long on the virtual clock unless a caller steps another amount.
inline constexpr double kFrameMs = 1000.0 / 60.0;

// The most a real clock moves on in one frame. A stall longer than this (a
// swapped-out process, a debugger) is time the app does not see, so nothing
// that moves by the frame time jumps further than this in one step.
inline constexpr double kMostFrameMs = 100.0;

// Due times that land within this much of the clock count as reached, so that
// sums of frame lengths that round a hair short still meet round deadlines.
inline constexpr double kTimeSlackMs = 1e-6;

// Milliseconds since the clock was made. The time stands still within a frame:
// everything that runs in one tick sees the same `now()`.
class Clock {
 public:
  // Follows SDL's performance counter.
  static Clock makeReal();
  // Moves only when advanced; starts at 0.
  static Clock makeVirtual();

  bool isVirtual() const { return virtual_; }
  double now() const { return now_; }

  // Starts a frame: a real clock reads the counter and ignores `dtMs`, moving on
  // by at most kMostFrameMs; a virtual one moves on by `dtMs` (negative steps
  // count as 0).
  void advance(double dtMs);

 private:
  Clock(bool isVirtualClock, std::uint64_t start);

  bool virtual_;
  std::uint64_t counted_;  // performance counter when the clock last read it
  double now_ = 0.0;
};

}  // namespace eng

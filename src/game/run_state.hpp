#pragma once

namespace rw {

// The run's state (`curState` of Game). normal, rotating and waiting last; every
// other state does its work in one frame and moves to waiting, after which a
// timer, a tween or a panel sets the next one. A state set between frames, or
// during a frame's object updates, takes effect at the next frame's state step.
enum class RunState {
  normal,
  rotating,
  waiting,
  fadeToBlack,
  fadeFromBlack,
  startBusPass,
  finishBusPass,
  startTowTruck,
  finishTowTruck,
  showScorePanel,
  showTowPanel,
};

// Which rescue the fades serve (`towOrBus`).
enum class Rescue { bus, tow };

}  // namespace rw

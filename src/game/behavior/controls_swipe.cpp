/*
 * Sorts a touch's travel by strict comparisons: exactly 144 units, or upward travel alone, gives
 * none.
 */
#include "src/game/behavior/controls_swipe.hpp"

namespace rw {

Swipe classifySwipe(double dx, double dy) {
  if (dx > kSwipeDistance) return Swipe::right;
  if (dx < -kSwipeDistance) return Swipe::left;
  if (dy > kSwipeDistance) return Swipe::down;
  return Swipe::none;
}

}  // namespace rw

/*
 * Offers each key event to the listeners, and runs the back action only for a back press they left
 * unconsumed.
 */
#include "engine/keys.hpp"

namespace eng {

bool Keys::feed(const KeyEvent& event) {
  const bool consumed = listeners_.dispatch(event);
  if (!consumed && event.phase == KeyPhase::down && event.isBack() && backAction_) backAction_();
  return consumed;
}

}  // namespace eng

#pragma once

// Desktop stand-in for the downward swipe that brakes: Down, S or Space going
// down makes one whole swipe at once, began and ended, 200 content units
// straight down from the content's centre. It is a touch over nothing (only
// the app-wide listeners see it), so no button or object under its path is
// pressed. Held-key repeats make no further swipes (Input drops them).

#include "engine/touch.hpp"

namespace eng {

inline constexpr TouchId kKeySwipeTouchId = -2;

class KeySwipes {
 public:
  explicit KeySwipes(Touch& touch) : touch_(touch) {}

  // An SDL scancode going down or up.
  void feedKey(int scancode, bool down);

 private:
  Touch& touch_;
};

}  // namespace eng

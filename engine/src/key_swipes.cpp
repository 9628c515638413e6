/*
 * Turns a press of certain keys into a whole downward swipe, fed to the touch input as if by a
 * finger of its own.
 */
#include "engine/key_swipes.hpp"

#include <SDL_scancode.h>

#include <algorithm>
#include <iterator>

#include "engine/screen.hpp"

namespace eng {

namespace {

constexpr SDL_Scancode kSwipeDownKeys[] = {SDL_SCANCODE_DOWN, SDL_SCANCODE_S, SDL_SCANCODE_SPACE};
// Well past the distance a swipe must cover to count.
constexpr double kSwipeLength = 200;

}  // namespace

void KeySwipes::feedKey(int scancode, bool down) {
  const bool swipes =
      std::find(std::begin(kSwipeDownKeys), std::end(kSwipeDownKeys), scancode) != std::end(kSwipeDownKeys);
  // The release of the key does nothing, as the press already fed both ends of the swipe.
  if (!down || !swipes) return;
  const Vec2 from{kContentWidth / 2, kContentHeight / 2};
  touch_.feedOverNothing(TouchPhase::began, kKeySwipeTouchId, from);
  // Content y grows downward, so adding the length moves the end below the centre.
  touch_.feedOverNothing(TouchPhase::ended, kKeySwipeTouchId, {from.x, from.y + kSwipeLength});
}

}  // namespace eng

#pragma once

// Key events and the back key.
//
// Key listeners are offered each key going down or up (held-key repeats are
// dropped), in the order they were added, until one returns true
// (consumed). The back key (SDL_SCANCODE_AC_BACK on phones, Escape on
// desktop) going down that no listener consumed carries out the platform's
// back action; its going up never does.

#include <SDL_scancode.h>

#include <functional>

#include "engine/handler_list.hpp"

namespace eng {

enum class KeyPhase { down, up };

struct KeyEvent {
  KeyPhase phase = KeyPhase::down;
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;

  bool isBack() const { return scancode == SDL_SCANCODE_AC_BACK || scancode == SDL_SCANCODE_ESCAPE; }
};

struct KeyListenerTag;
using KeyListenerHandle = Handle<KeyListenerTag>;
// Returns true when it consumed the event.
using KeyListener = std::function<bool(const KeyEvent&)>;

class Keys {
 public:
  // backAction: what the platform does on an unconsumed back key (the app
  // quits, on desktop and on Android alike).
  explicit Keys(std::function<void()> backAction) : backAction_(std::move(backAction)) {}

  KeyListenerHandle addListener(KeyListener listener) { return listeners_.add(std::move(listener)); }
  // True when the listener was still registered.
  bool removeListener(KeyListenerHandle handle) { return listeners_.remove(handle); }

  // The way in for SDL's key events and the input script. True when a
  // listener consumed the event.
  bool feed(const KeyEvent& event);

 private:
  HandlerList<KeyListenerTag, KeyEvent> listeners_;
  std::function<void()> backAction_;
};

}  // namespace eng

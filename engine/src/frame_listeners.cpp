#include "engine/frame_listeners.hpp"

#include <utility>

namespace eng {

FrameListenerHandle FrameListeners::add(FrameListener listener) {
  return listeners_.insert(std::move(listener));
}

bool FrameListeners::remove(FrameListenerHandle handle) { return listeners_.erase(handle); }

void FrameListeners::dispatch(double nowMs) {
  listeners_.forEachInOrder([&](FrameListenerHandle handle) {
    // Run from a local so that a listener may remove itself while it runs.
    FrameListener listener = std::move(*listeners_.find(handle));
    listener(nowMs);
    if (FrameListener* slot = listeners_.find(handle)) {
      *slot = std::move(listener);
    }
  });
}

}  // namespace eng

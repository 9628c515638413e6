#pragma once

#include <functional>

#include "engine/slot_map.hpp"

namespace eng {

struct FrameListenerTag;
using FrameListenerHandle = Handle<FrameListenerTag>;
// Receives the frame time in milliseconds.
using FrameListener = std::function<void(double nowMs)>;

// The per-frame event. Listeners run once per dispatch in the order they were
// added. One added during a dispatch first runs at the next dispatch; one
// removed during a dispatch (itself or another) never runs again.
class FrameListeners {
 public:
  FrameListenerHandle add(FrameListener listener);
  // True when the listener was still registered.
  bool remove(FrameListenerHandle handle);
  bool contains(FrameListenerHandle handle) const { return listeners_.contains(handle); }
  std::size_t count() const { return listeners_.size(); }

  void dispatch(double nowMs);

 private:
  SlotMap<FrameListener, FrameListenerTag> listeners_;
};

}  // namespace eng

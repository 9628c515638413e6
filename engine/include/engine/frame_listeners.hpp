#pragma once

#include "engine/listener_list.hpp"

namespace eng {

struct FrameListenerTag;
// The per-frame event: listeners get the frame time in milliseconds.
using FrameListeners = ListenerList<FrameListenerTag, double>;
using FrameListenerHandle = FrameListeners::Key;
using FrameListener = FrameListeners::Listener;

}  // namespace eng

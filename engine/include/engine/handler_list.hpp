#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/slot_map.hpp"

namespace eng {

// Handlers that each say whether they consumed an event. A dispatch offers the
// event to the handlers present when it starts, in the order they were added,
// until one consumes it. One added meanwhile waits for the next dispatch; one
// removed meanwhile (itself or another) is not called again.
template <class Tag, class Event>
class HandlerList {
 public:
  using Handler = std::function<bool(const Event&)>;
  using Key = Handle<Tag>;

  Key add(Handler handler) { return handlers_.insert(std::move(handler)); }
  // True when the handler was still registered.
  bool remove(Key key) { return handlers_.erase(key); }
  bool contains(Key key) const { return handlers_.contains(key); }
  std::size_t count() const { return handlers_.size(); }

  // True when a handler consumed the event.
  bool dispatch(const Event& event) {
    return dispatchWhile(event, [] { return true; });
  }

  // As dispatch, stopping early once stillOpen() turns false (the owner of the
  // handlers has gone).
  template <class StillOpen>
  bool dispatchWhile(const Event& event, StillOpen stillOpen) {
    bool consumed = false;
    handlers_.forEachInOrder([&](Key key) {
      if (consumed || !stillOpen()) return;
      // Called from a local so that a handler may remove itself while it runs.
      Handler handler = std::move(*handlers_.find(key));
      consumed = handler(event);
      if (Handler* slot = handlers_.find(key)) *slot = std::move(handler);
    });
    return consumed;
  }

 private:
  SlotMap<Handler, Tag> handlers_;
};

}  // namespace eng

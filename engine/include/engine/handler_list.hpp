#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/slot_map.hpp"

namespace eng {

// Handlers that each say whether they consumed an event. A dispatch offers the
// event to the handlers present when it starts, in the order they were added,
// until one consumes it. One added meanwhile waits for the next dispatch; one
// removed meanwhile (itself or another) is not called again. A handler may
// dispatch to the same list again: the nested dispatch calls it too.
template <class Tag, class Event>
class HandlerList {
 public:
  using Handler = std::function<bool(const Event&)>;
  using Key = Handle<Tag>;

  Key add(Handler handler) { return handlers_.insert(std::make_shared<const Handler>(std::move(handler))); }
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
      // Shared, so that one removed while it runs lives to its end and one
      // running stays in its slot for a nested dispatch.
      const std::shared_ptr<const Handler> handler = *handlers_.find(key);
      consumed = (*handler)(event);
    });
    return consumed;
  }

 private:
  SlotMap<std::shared_ptr<const Handler>, Tag> handlers_;
};

}  // namespace eng

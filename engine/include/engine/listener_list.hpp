#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/slot_map.hpp"

namespace eng {

// Callbacks run in the order they were added. One added while the list is
// being dispatched first runs at the next dispatch; one removed meanwhile
// (itself or another) never runs again.
template <class Tag, class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;
  using Key = Handle<Tag>;

  Key add(Listener listener) { return listeners_.insert(std::move(listener)); }
  // True when the listener was still registered.
  bool remove(Key key) { return listeners_.erase(key); }
  bool contains(Key key) const { return listeners_.contains(key); }
  std::size_t count() const { return listeners_.size(); }

  void dispatch(Args... args) {
    listeners_.forEachInOrder([&](Key key) {
      // Run from a local so that a listener may remove itself while it runs.
      Listener listener = std::move(*listeners_.find(key));
      listener(args...);
      if (Listener* slot = listeners_.find(key)) {
        *slot = std::move(listener);
      }
    });
  }

 private:
  SlotMap<Listener, Tag> listeners_;
};

}  // namespace eng

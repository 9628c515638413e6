#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/slot_map.hpp"

namespace eng {

// Callbacks run in the order they were added. One added while the list is
// being dispatched first runs at the next dispatch; one removed meanwhile
// (itself or another) never runs again. A listener may dispatch to the same
// list again: the nested dispatch runs it too.
template <class Tag, class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;
  using Key = Handle<Tag>;

  Key add(Listener listener) { return listeners_.insert(std::make_shared<const Listener>(std::move(listener))); }
  // True when the listener was still registered.
  bool remove(Key key) { return listeners_.erase(key); }
  bool contains(Key key) const { return listeners_.contains(key); }
  std::size_t count() const { return listeners_.size(); }

  void dispatch(Args... args) {
    listeners_.forEachInOrder([&](Key key) {
      // Shared, so that one removed while it runs lives to its end and one
      // running stays in its slot for a nested dispatch.
      const std::shared_ptr<const Listener> listener = *listeners_.find(key);
      (*listener)(args...);
    });
  }

 private:
  SlotMap<std::shared_ptr<const Listener>, Tag> listeners_;
};

}  // namespace eng

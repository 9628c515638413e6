#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

// Names one entry of a SlotMap: the slot and the generation the slot had when
// the entry went in. Freeing a slot bumps its generation, so an old handle never
// reaches the slot's next tenant. A default handle names nothing.
template <class Tag>
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  friend bool operator==(Handle, Handle) = default;
};

// Entries in reused slots, reachable in O(1) by handle and walkable in the order
// they went in. Walking tolerates inserts and erases from inside the walk: new
// entries wait for the next walk, erased ones are skipped.
template <class T, class Tag>
class SlotMap {
 public:
  using Key = Handle<Tag>;

  SlotMap() = default;
  // Room for this many entries at once before anything grows.
  explicit SlotMap(std::size_t room) {
    slots_.reserve(room);
    free_.reserve(room);
    order_.reserve(room);
  }

  Key insert(T value) {
    std::uint32_t index;
    if (free_.empty()) {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    } else {
      index = free_.back();
      free_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.value.emplace(std::move(value));
    ++size_;
    if (walking_ == 0 && order_.size() == order_.capacity()) {
      compactOrder();
    }
    const Key key{index, slot.generation};
    order_.push_back(key);
    return key;
  }

  T* find(Key key) {
    if (!contains(key)) {
      return nullptr;
    }
    return &*slots_[key.index].value;
  }

  const T* find(Key key) const {
    if (!contains(key)) {
      return nullptr;
    }
    return &*slots_[key.index].value;
  }

  bool contains(Key key) const {
    return key.generation != 0 && key.index < slots_.size() && slots_[key.index].generation == key.generation &&
           slots_[key.index].value.has_value();
  }

  bool erase(Key key) {
    if (!contains(key)) {
      return false;
    }
    Slot& slot = slots_[key.index];
    slot.value.reset();
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    free_.push_back(key.index);
    --size_;
    return true;
  }

  void clear() {
    for (const Key key : order_) {
      erase(key);
    }
    if (walking_ == 0) {
      compactOrder();
    }
  }

  std::size_t size() const { return size_; }

  // Calls fn(key) for every entry present when the walk starts, in insertion
  // order, skipping entries erased meanwhile.
  template <class Fn>
  void forEachInOrder(Fn&& fn) {
    ++walking_;
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Key key = order_[i];
      if (contains(key)) {
        fn(key);
      }
    }
    if (--walking_ == 0) {
      compactOrder();
    }
  }

 private:
  struct Slot {
    std::optional<T> value;
    std::uint32_t generation = 1;
  };

  void compactOrder() {
    std::size_t kept = 0;
    for (const Key key : order_) {
      if (contains(key)) {
        order_[kept++] = key;
      }
    }
    order_.resize(kept);
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<Key> order_;
  std::size_t size_ = 0;
  int walking_ = 0;
};

}  // namespace eng

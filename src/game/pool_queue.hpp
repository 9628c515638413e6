#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace rw {

// A first-in, first-out queue of free pool instances with a fixed room,
// taken at reset, so that lending and returning never allocate. Empty slots
// hold a default T.
template <class T>
class PoolQueue {
 public:
  // Empties the queue and makes room for `capacity` instances.
  void reset(std::size_t capacity) {
    slots_.assign(capacity, T{});
    front_ = 0;
    size_ = 0;
  }

  // Appends at the back; false (and nothing kept) when the queue is full,
  // which means the instance was not lent from it.
  bool push(T item) {
    if (size_ == slots_.size()) return false;
    slots_[(front_ + size_) % slots_.size()] = std::move(item);
    ++size_;
    return true;
  }

  // The instance at the front, taken out; a default T when empty.
  T pop() {
    if (size_ == 0) return T{};
    T item = std::move(slots_[front_]);
    slots_[front_] = T{};
    front_ = (front_ + 1) % slots_.size();
    --size_;
    return item;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t capacity() const { return slots_.size(); }
  // The i-th free instance from the front (i < size()).
  const T& at(std::size_t i) const { return slots_[(front_ + i) % slots_.size()]; }

 private:
  std::vector<T> slots_;
  std::size_t front_ = 0;
  std::size_t size_ = 0;
};

}  // namespace rw

#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace rw {

// A list of at most N values kept in place, for what must not allocate while
// driving. Cleared slots hold a default T.
template <class T, std::size_t N>
class BoundedList {
 public:
  static constexpr std::size_t kCapacity = N;

  // False (and nothing kept) once full.
  bool push_back(T value) {
    if (size_ == N) return false;
    items_[size_++] = std::move(value);
    return true;
  }
  // The last value, taken out; a default T when empty.
  T pop_back() {
    if (size_ == 0) return T{};
    T value = std::move(items_[--size_]);
    items_[size_] = T{};
    return value;
  }
  void clear() {
    while (size_ > 0) pop_back();
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }

 private:
  std::array<T, N> items_{};
  std::size_t size_ = 0;
};

}  // namespace rw

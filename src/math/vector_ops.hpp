#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace rw {

// Arithmetic shared by the vector types. V lists its components through a
// static components() of member pointers. Values: every operation makes a new
// vector except normalize().
template <class V>
struct VecOps {
  double magSq() const {
    double sum = 0;
    for (auto c : V::components()) sum += self().*c * (self().*c);
    return sum;
  }
  double mag() const { return std::sqrt(magSq()); }

  // Length 1 in the same direction; empty for the zero vector.
  std::optional<V> normal() const {
    const double length = mag();
    if (length == 0) return std::nullopt;
    return self() / length;
  }
  // In place; the zero vector stays as it is.
  void normalize() {
    if (const std::optional<V> n = normal()) static_cast<V&>(*this) = *n;
  }

  // "{x, y}" with five decimals per component.
  std::string toString() const {
    std::string text = "{";
    const char* separator = "";
    for (auto c : V::components()) {
      char number[64];
      std::snprintf(number, sizeof number, "%.5f", self().*c);
      text += separator;
      text += number;
      separator = ", ";
    }
    return text + "}";
  }

  friend bool operator==(const V& a, const V& b) {
    for (auto c : V::components()) {
      if (a.*c != b.*c) return false;
    }
    return true;
  }
  friend V operator+(V a, const V& b) {
    for (auto c : V::components()) a.*c += b.*c;
    return a;
  }
  friend V operator-(V a, const V& b) {
    for (auto c : V::components()) a.*c -= b.*c;
    return a;
  }
  friend V operator-(V a) { return a * -1.0; }
  friend V operator*(V a, double n) {
    for (auto c : V::components()) a.*c *= n;
    return a;
  }
  friend V operator*(double n, const V& a) { return a * n; }
  // Dot product.
  friend double operator*(const V& a, const V& b) {
    double sum = 0;
    for (auto c : V::components()) sum += a.*c * (b.*c);
    return sum;
  }
  // Empty when n is 0.
  friend std::optional<V> operator/(V a, double n) {
    if (n == 0) return std::nullopt;
    for (auto c : V::components()) a.*c /= n;
    return a;
  }
  // The same as the vector divided by n.
  friend std::optional<V> operator/(double n, const V& a) { return a / n; }

 private:
  const V& self() const { return static_cast<const V&>(*this); }
};

}  // namespace rw

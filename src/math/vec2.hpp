/*
 * Defines the two-component vector; its arithmetic comes from VecOps, which reaches x and y
 * through components().
 */
#pragma once

#include <array>

#include "src/math/vector_ops.hpp"

namespace rw {

struct Vec2 : VecOps<Vec2> {
  double x = 0;
  double y = 0;

  // Explicit, so a bare number never turns into a vector: v + 2.0 does not compile.
  explicit Vec2(double xv = 0, double yv = 0) : x(xv), y(yv) {}
  static constexpr std::array<double Vec2::*, 2> components() { return {&Vec2::x, &Vec2::y}; }
};

}  // namespace rw

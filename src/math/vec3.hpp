/*
 * Defines the three-component vector on top of VecOps and adds the cross product.
 */
#pragma once

#include <array>

#include "src/math/vector_ops.hpp"

namespace rw {

struct Vec3 : VecOps<Vec3> {
  double x = 0;
  double y = 0;
  double z = 0;

  explicit Vec3(double xv = 0, double yv = 0, double zv = 0) : x(xv), y(yv), z(zv) {}
  static constexpr std::array<double Vec3::*, 3> components() { return {&Vec3::x, &Vec3::y, &Vec3::z}; }

  // Swapping the arguments flips the sign: (1,0,0) with (0,1,0) gives (0,0,1). Parallel vectors
  // give the zero vector, whose normal() is empty.
  friend Vec3 cross(const Vec3& a, const Vec3& b) {
    return Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
  }
};

}  // namespace rw

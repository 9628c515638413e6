#pragma once

#include <algorithm>
#include <limits>

namespace eng {

struct Vec2 {
  double x = 0;
  double y = 0;
};

// An axis-aligned box in content units.
struct Bounds {
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;

  double width() const { return xMax - xMin; }
  double height() const { return yMax - yMin; }
  double centerX() const { return (xMin + xMax) / 2; }
  double centerY() const { return (yMin + yMax) / 2; }
  bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }

  void include(Vec2 p) {
    xMin = std::min(xMin, p.x);
    yMin = std::min(yMin, p.y);
    xMax = std::max(xMax, p.x);
    yMax = std::max(yMax, p.y);
  }
  static Bounds at(Vec2 p) { return {p.x, p.y, p.x, p.y}; }
  // Covers nothing; the first include() makes it a point.
  static Bounds none() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    return {inf, inf, -inf, -inf};
  }
  void include(const Bounds& o) {
    include(Vec2{o.xMin, o.yMin});
    include(Vec2{o.xMax, o.yMax});
  }
};

// A rectangle in some object's own coordinates: left, top, width, height.
struct Box {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
};

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (*this * o) applies o first.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const;
  // Translate(x, y) * Rotate(degrees) * Scale(sx, sy) * Translate(-pivot).
  static Affine place(double x, double y, double degrees, double sx, double sy, Vec2 pivot);
};

// Bounds of a box's four corners under a map.
Bounds transformedBox(const Affine& m, const Box& box);

// Sine and cosine of an angle in degrees, exact at multiples of 90 so that
// quarter turns keep edges on whole numbers.
struct SinCos {
  double sin;
  double cos;
};
SinCos sinCosDegrees(double degrees);

}  // namespace eng

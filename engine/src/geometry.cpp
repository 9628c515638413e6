/*
 * Builds, inverts and applies the affine transforms that place objects, with quarter turns kept
 * exact.
 */
#include "engine/geometry.hpp"

#include <cmath>
#include <numbers>

namespace eng {

Affine Affine::inverse() const {
  const double det = a * d - b * c;
  // A zero scale cannot be undone; the all-zero result sends every point to the origin.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::place(double x, double y, double degrees, double sx, double sy, Vec2 pivot) {
  const SinCos r = sinCosDegrees(degrees);
  Affine m{r.cos * sx, r.sin * sx, -r.sin * sy, r.cos * sy, 0, 0};
  // Chosen so that the pivot itself lands on (x, y) after scaling and turning.
  m.tx = x - (m.a * pivot.x + m.c * pivot.y);
  m.ty = y - (m.b * pivot.x + m.d * pivot.y);
  return m;
}

Bounds transformedBox(const Affine& m, const Box& box) {
  // All four corners are needed, since a turn can make any of them the outermost.
  Bounds out = Bounds::at(m.apply({box.x, box.y}));
  out.include(m.apply({box.x + box.w, box.y}));
  out.include(m.apply({box.x, box.y + box.h}));
  out.include(m.apply({box.x + box.w, box.y + box.h}));
  return out;
}

SinCos sinCosDegrees(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  // Quarter turns skip std::sin and std::cos, whose rounding would leave tiny nonzero terms. For
  // example, -90 becomes 270 and gives a sine of -1 and a cosine of 0.
  if (r == 0) return {0, 1};
  if (r == 90) return {1, 0};
  if (r == 180) return {0, -1};
  if (r == 270) return {-1, 0};
  const double rad = r * std::numbers::pi / 180.0;
  return {std::sin(rad), std::cos(rad)};
}

}  // namespace eng

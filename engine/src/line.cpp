/*
 * Draws an open line through a list of points, with box_ kept as the smallest box around them. The
 * box does not include the stroke's width.
 */
#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/shapes.hpp"

namespace eng {

namespace {

Box boxAround(const std::vector<Vec2>& points) {
  Bounds b = Bounds::none();
  for (const Vec2& p : points) b.include(p);
  return {b.xMin, b.yMin, b.width(), b.height()};
}

}  // namespace

Ref<Line> Line::create(double x1, double y1, double x2, double y2) {
  auto l = std::make_shared<Line>(Pass{}, Vec2{x1, y1}, Vec2{x2, y2});
  // Placing the object at its own reference point cancels the offset, so the points land at the
  // coordinates given.
  const Vec2 r = l->referenceOffset();
  l->setPosition(r.x, r.y);
  return l;
}

// box_ is computed from points_, so points_ must be declared before it in the class.
Line::Line(Pass p, Vec2 from, Vec2 to) : Shape(p), points_{from, to}, box_(boxAround(points_)) { setStrokeWidth(1); }

void Line::append(double px, double py) {
  if (isReleased()) return;
  // Read before the box grows, so that the points already drawn stay where they are.
  const Vec2 old = referenceOffset();
  points_.push_back({px, py});
  box_ = boxAround(points_);
  keepPlaceAfterBoxChange(old);
}

void Line::paint(Canvas& canvas, const Affine& toPixels, double alpha) const {
  canvas.stroke(toPixels, points_, false, strokeWidth(), vertexColor(strokeColor(), alpha), blendMode());
}

}  // namespace eng

/*
 * Builds rectangles, rounded rectangles and circles as lists of outline points and paints them.
 * Each constructor works out its outline once, in local coordinates whose top left corner is (0,
 * 0), and each paint hands it to the shared paintOutline.
 */
#include "engine/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas.hpp"

namespace eng {

namespace {

constexpr int kCircleSegments = 64;
constexpr int kCornerSegments = 8;

// Points of a quarter arc about (cx, cy), clockwise on screen from startDeg.
void arc(std::vector<Vec2>& out, double cx, double cy, double r, double startDeg, int segments) {
  // Both ends are included, so 8 segments give 9 points. y grows downwards, so rising angles turn
  // clockwise: 0 is the right, 90 the bottom.
  for (int i = 0; i <= segments; ++i) {
    const double t = (startDeg + 90.0 * i / segments) * std::numbers::pi / 180.0;
    out.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
  }
}

}  // namespace

void Shape::setStrokeColor(Color c) {
  if (!isReleased()) strokeColor_ = c;
}

void Shape::setStrokeWidth(double w) {
  // A negative width becomes 0, which turns the stroke off in paintOutline.
  if (!isReleased()) strokeWidth_ = std::max(0.0, w);
}

void Shape::paintOutline(Canvas& canvas, const Affine& toPixels, double alpha, const std::vector<Vec2>& outline) const {
  canvas.fill(toPixels, outline, vertexColor(fillColor(), alpha), blendMode());
  // Stroked after the fill, so the line lies on top of the shape's edge.
  if (strokeWidth_ > 0) {
    canvas.stroke(toPixels, outline, true, strokeWidth_, vertexColor(strokeColor_, alpha), blendMode());
  }
}

Ref<Rect> Rect::create(double left, double top, double w, double h) {
  auto r = std::make_shared<Rect>(Pass{}, w, h);
  r->placeTopLeft(left, top);
  return r;
}

Rect::Rect(Pass p, double w, double h) : Shape(p), w_(w), h_(h), outline_{{0, 0}, {w, 0}, {w, h}, {0, h}} {}

void Rect::paint(Canvas& canvas, const Affine& toPixels, double alpha) const {
  paintOutline(canvas, toPixels, alpha, outline_);
}

Ref<RoundedRect> RoundedRect::create(double left, double top, double w, double h, double radius) {
  auto r = std::make_shared<RoundedRect>(Pass{}, w, h, radius);
  r->placeTopLeft(left, top);
  return r;
}

// The radius is held to half the shorter side: 100x40 with a radius of 30 gets 20, which makes the
// short ends half circles.
RoundedRect::RoundedRect(Pass p, double w, double h, double radius)
    : Shape(p), w_(w), h_(h), radius_(std::clamp(radius, 0.0, std::min(w, h) / 2)) {
  const double r = radius_;
  // The corners go clockwise from the top right. Each arc ends where a straight side begins, so
  // the sides need no points of their own and the order of these calls matters.
  arc(outline_, w - r, r, r, 270, kCornerSegments);
  arc(outline_, w - r, h - r, r, 0, kCornerSegments);
  arc(outline_, r, h - r, r, 90, kCornerSegments);
  arc(outline_, r, r, r, 180, kCornerSegments);
}

void RoundedRect::paint(Canvas& canvas, const Affine& toPixels, double alpha) const {
  paintOutline(canvas, toPixels, alpha, outline_);
}

// Takes the centre, where the rectangles take their top left corner.
Ref<Circle> Circle::create(double cx, double cy, double radius) {
  auto c = std::make_shared<Circle>(Pass{}, radius);
  c->setPosition(cx, cy);
  return c;
}

Circle::Circle(Pass p, double radius) : Shape(p), radius_(std::max(0.0, radius)) {
  // Stops one short of the full turn, since a point at 360 degrees would repeat the first. The
  // points lie 5.625 degrees apart.
  for (int i = 0; i < kCircleSegments; ++i) {
    const double t = 2 * std::numbers::pi * i / kCircleSegments;
    // Shifted by the radius, so the circle's box starts at (0, 0) and its centre is at (radius_,
    // radius_).
    outline_.push_back({radius_ + radius_ * std::cos(t), radius_ + radius_ * std::sin(t)});
  }
}

void Circle::paint(Canvas& canvas, const Affine& toPixels, double alpha) const {
  paintOutline(canvas, toPixels, alpha, outline_);
}

}  // namespace eng

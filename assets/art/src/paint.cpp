/*
 * Small drawing helpers over cairo, a repeatable random source and an image canvas that saves to
 * PNG. The path helpers only add to the context's current path; the fill and stroke helpers set
 * the colour, paint that path and clear it. A path left pending before a fill helper is therefore
 * painted along with the new shape.
 */
#include "paint.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "png_file.hpp"

namespace artgen {

// Blends alpha along with the colour; t is not clamped, so values outside 0 to 1 extrapolate.
Colour mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour withAlpha(Colour c, double a) { return {c.r, c.g, c.b, a}; }

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void fillRect(cairo_t* cr, double x, double y, double w, double h, Colour c) {
  cairo_rectangle(cr, x, y, w, h);
  setColour(cr, c);
  cairo_fill(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Limits the radius to half the shorter side so the corner arcs cannot overlap: a 40 by 14 box
  // asked for radius 12 gets 7.
  const double r = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void fillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Colour c) {
  roundedRectPath(cr, x, y, w, h, radius);
  setColour(cr, c);
  cairo_fill(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The scale is undone on return while the path stays, since cairo's saved state leaves the path
  // out. A later stroke thus keeps an even width instead of being stretched with the ellipse. Both
  // radii must be nonzero, because cairo rejects a scale that flattens an axis.
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
}

void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c) {
  ellipsePath(cr, cx, cy, rx, ry);
  setColour(cr, c);
  cairo_fill(cr);
}

void fillCircle(cairo_t* cr, double cx, double cy, double r, Colour c) { fillEllipse(cr, cx, cy, r, r, c); }

void polygonPath(cairo_t* cr, std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    if (first) {
      cairo_move_to(cr, p.x, p.y);
      first = false;
    } else {
      cairo_line_to(cr, p.x, p.y);
    }
  }
  cairo_close_path(cr);
}

void fillPolygon(cairo_t* cr, std::initializer_list<Point> points, Colour c) {
  polygonPath(cr, points);
  setColour(cr, c);
  cairo_fill(cr);
}

void strokeLine(cairo_t* cr, Point a, Point b, double width, Colour c) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_set_line_width(cr, width);
  setColour(cr, c);
  cairo_stroke(cr);
}

void fillAndStroke(cairo_t* cr, Colour fill, Colour stroke, double width) {
  // The stroke goes on last, so its inner half covers the rim of the fill.
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, width);
  setColour(cr, stroke);
  cairo_stroke(cr);
}

void radialBlob(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c) {
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  // Ends on the same colour at zero alpha, so the blob fades out without shifting toward black.
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Anything the callback draws past width / 2 is clipped away. The half is rendered once into a
// group and painted twice, so its own overlapping translucent shapes are blended before mirroring.
void mirrorSymmetric(cairo_t* cr, double width, double height, const std::function<void()>& drawLeftHalf) {
  cairo_push_group(cr);
  {
    Saved s(cr);
    cairo_rectangle(cr, 0, 0, width / 2, height);
    cairo_clip(cr);
    drawLeftHalf();
  }
  cairo_pattern_t* half = cairo_pop_group(cr);
  Saved s(cr);
  cairo_set_source(cr, half);
  cairo_paint(cr);
  // Adding the flipped copy keeps a shared middle column whole.
  cairo_translate(cr, width, 0);
  cairo_scale(cr, -1, 1);
  // Cairo ties a source to the transform in force when it is set, so it must be set again after
  // the flip. With an odd width such as 353, each copy half covers the middle pixel column; adding
  // gives 0.5 + 0.5 = 1, where normal blending would stop at 0.75.
  cairo_set_source(cr, half);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_paint(cr);
  cairo_pattern_destroy(half);
}

// An xorshift step: the same seed gives the same sequence, so adding or reordering calls changes
// every later value drawn from it. A state of zero would stay zero.
double Scatter::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Keeps the low 24 bits and divides by 2 to the 24th, giving values from 0 up to but not
  // including 1.
  return (state_ & 0xFFFFFFu) / static_cast<double>(0x1000000);
}

double Scatter::range(double lo, double hi) { return lo + (hi - lo) * next(); }

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::save(const std::string& path) const {
  // Finishes pending drawing before the surface's pixels are written out.
  cairo_surface_flush(surface_);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  writePng(surface_, path);
}

}  // namespace artgen

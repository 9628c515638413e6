#pragma once

// Small drawing vocabulary over cairo shared by every picture.

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>

namespace artgen {

inline constexpr double kPi = std::numbers::pi;

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

// From 0..255 components.
constexpr Colour rgb(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
Colour mix(Colour a, Colour b, double t);
Colour withAlpha(Colour c, double a);

struct Point {
  double x = 0, y = 0;
};

void setColour(cairo_t* cr, Colour c);
void fillRect(cairo_t* cr, double x, double y, double w, double h, Colour c);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void fillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Colour c);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c);
void fillCircle(cairo_t* cr, double cx, double cy, double r, Colour c);
void polygonPath(cairo_t* cr, std::initializer_list<Point> points);
void fillPolygon(cairo_t* cr, std::initializer_list<Point> points, Colour c);
void strokeLine(cairo_t* cr, Point a, Point b, double width, Colour c);
// Fills the current path, then strokes it, and clears it.
void fillAndStroke(cairo_t* cr, Colour fill, Colour stroke, double width);

// A soft radial glow or shadow: c at the centre fading to clear at the edge.
void radialBlob(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c);

// Draws a picture exactly mirror-symmetric about x = width / 2: the left half
// is drawn, then copied flipped onto the right.
void mirrorSymmetric(cairo_t* cr, double width, double height, const std::function<void()>& drawLeftHalf);

// Saves and restores the cairo state around a block.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

// A deterministic pseudo-random stream so every build draws the same picture.
class Scatter {
 public:
  explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 1u) {}
  double next();                       // 0..1
  double range(double lo, double hi);  // lo..hi

 private:
  unsigned state_;
};

// An ARGB image surface with its drawing context.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Writes the PNG, making its folders.
  void save(const std::string& path) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace artgen

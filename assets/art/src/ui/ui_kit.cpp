/*
 * Paints the shared pieces of the menus with cairo, laying shapes back to front. The two image
 * builders bundle a painter with its word in a closure, to run when given a drawing context; the
 * other routines draw straight away. Clips sit inside a Saved scope so they end with it.
 * roundedPolygonPath paints nothing and leaves its path for the caller to fill or stroke.
 */
#include "ui/ui_kit.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "caption.hpp"
#include "style.hpp"

namespace artgen::ui {

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases just ours.
  cairo_pattern_destroy(p);
}

void buttonFace(const DrawContext& c, const FaceColours& colours, std::string_view word) {
  cairo_t* cr = c.cr;
  // The lip is taken out of the face height: a picture 100 high has a lip of 7 and a face of 89,
  // with the corner radius capped at 18.
  const double lip = std::max(4.0, c.height * 0.07);
  const double m = 2;
  const double w = c.width - 2 * m;
  const double h = c.height - 2 * m - lip;
  const double r = std::min(18.0, h * 0.32);
  fillRoundedRect(cr, m + 1, m + lip + 1, w - 2, h, r, withAlpha(palette::kInk, 0.55));
  fillRoundedRect(cr, m, m + lip * 0.6, w, h, r, colours.dark);
  {
    Saved s(cr);
    roundedRectPath(cr, m, m, w, h, r);
    cairo_clip(cr);
    verticalGradient(cr, m, m, w, h, colours.light, colours.base);
    // Gloss on the upper half.
    fillRoundedRect(cr, m + 6, m + 4, w - 12, h * 0.42, r * 0.7, withAlpha(palette::kWhite, 0.22));
  }
  cairo_set_line_width(cr, 3);
  roundedRectPath(cr, m + 2.5, m + 2.5, w - 5, h - 5, r - 2);
  setColour(cr, withAlpha(palette::kWhite, 0.85));
  cairo_stroke(cr);
  if (!word.empty()) {
    // Centred on the face, not the picture, so the word sits slightly high to allow for the lip.
    // An 89-high face leaves 17.8 clear at each side.
    caption(c, word, w - 2 * std::max(10.0, h * 0.2), h * 0.5, {c.width / 2, m + h / 2}, palette::kWhite, colours.dark);
  }
}

ImageArt wordButton(std::string path, int width, int height, FaceColours colours, std::string word) {
  // The closure owns the string, so the view passed to buttonFace stays valid whenever it runs.
  return {std::move(path), width, height, Sizing::Natural,
          [colours, word = std::move(word)](const DrawContext& c) { buttonFace(c, colours, word); }};
}

void headingWord(const DrawContext& c, std::string_view word) {
  caption(c, word, c.width - 10, c.height - 16, {c.width / 2, c.height / 2}, kHeadingYellow, palette::kInk);
}

ImageArt headingImage(std::string path, int width, int height, std::string word) {
  return {std::move(path), width, height, Sizing::Drawn,
          [word = std::move(word)](const DrawContext& c) { headingWord(c, word); }};
}

void tickMark(cairo_t* cr, Point start, Point corner, Point end, double width, Colour fill, Colour rim) {
  Saved s(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The wide rim goes first and the fill covers its middle: width 10 strokes 17 then 10, leaving
  // 3.5 of rim each side.
  for (const auto& [w, colour] : {std::pair{width * 1.7, rim}, std::pair{width, fill}}) {
    cairo_move_to(cr, start.x, start.y);
    cairo_line_to(cr, corner.x, corner.y);
    cairo_line_to(cr, end.x, end.y);
    cairo_set_line_width(cr, w);
    setColour(cr, colour);
    cairo_stroke(cr);
  }
}

void cautionTape(cairo_t* cr, double x, double y, double w, double h) {
  Saved s(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  fillRect(cr, x, y, w, h, palette::kLineYellow);
  const double bar = h * 0.9;
  // Bars lean right by the full height, so starting one height early puts the first bar's top
  // corner on the left edge. At height 20, bars are 18 wide and repeat every 36.
  for (double bx = x - h; bx < x + w + h; bx += bar * 2) {
    fillPolygon(cr, {{bx, y + h}, {bx + bar, y + h}, {bx + bar + h, y}, {bx + h, y}}, palette::kInk);
  }
  fillRect(cr, x, y, w, h * 0.12, withAlpha(palette::kWhite, 0.3));
  fillRect(cr, x, y + h * 0.88, w, h * 0.12, withAlpha(palette::kInk, 0.35));
}

void sunburst(cairo_t* cr, Point centre, double radius, int rays, Colour ray) {
  for (int i = 0; i < rays; ++i) {
    const double a0 = 2 * kPi * i / rays;
    // Each wedge spans half its step: 12 rays give 15 degrees of ray, then 15 of gap.
    const double a1 = a0 + kPi / rays;
    cairo_move_to(cr, centre.x, centre.y);
    cairo_arc(cr, centre.x, centre.y, radius, a0, a1);
    cairo_close_path(cr);
  }
  setColour(cr, ray);
  cairo_fill(cr);
}

void roundedPolygonPath(cairo_t* cr, const std::vector<Point>& p, double radius) {
  const std::size_t n = p.size();
  auto toward = [](Point from, Point to, double d) {
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    // A cut stops at the middle of its edge so neighbouring corners cannot overlap: radius 20 on
    // an edge of 30 cuts 15. A zero-length edge gives 0 instead of dividing by zero.
    const double t = len > 0 ? std::min(d, len / 2) / len : 0;
    return Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
  };
  cairo_new_sub_path(cr);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n first keeps the unsigned index from wrapping below zero at the first corner.
    const Point& prev = p[(i + n - 1) % n];
    const Point& here = p[i];
    const Point& next = p[(i + 1) % n];
    const Point in = toward(here, prev, radius);
    const Point out = toward(here, next, radius);
    if (i == 0) {
      cairo_move_to(cr, in.x, in.y);
    } else {
      cairo_line_to(cr, in.x, in.y);
    }
    // Both control points sit on the corner, which pulls the curve towards it.
    cairo_curve_to(cr, here.x, here.y, here.x, here.y, out.x, out.y);
  }
  cairo_close_path(cr);
}

}  // namespace artgen::ui

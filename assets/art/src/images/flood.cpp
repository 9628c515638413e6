// The flood wave: its body sweeps in from the right with the front on the
// left, and a crest strip that tiles along its top.

#include <cmath>

#include "art.hpp"
#include "style.hpp"

namespace artgen {
namespace {

namespace pal = palette;

constexpr Colour kBodyTop = rgb(58, 128, 186);

void flood(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  // The front bulges forward in the middle and trails at top and bottom.
  cairo_move_to(cr, w, 0);
  cairo_line_to(cr, 70, 0);
  cairo_curve_to(cr, 30, h * 0.2, 0, h * 0.35, 6, h * 0.55);
  cairo_curve_to(cr, 12, h * 0.75, 40, h * 0.9, 60, h);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  cairo_path_t* body = cairo_copy_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, kBodyTop.r, kBodyTop.g, kBodyTop.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::kWaterDeep.r * 0.7, pal::kWaterDeep.g * 0.7, pal::kWaterDeep.b * 0.8);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);

  Saved s(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  // Swirls in the water, and the muddy churn it carries.
  Scatter rnd(71);
  for (int i = 0; i < 22; ++i) {
    const double x = rnd.range(60, w);
    const double y = rnd.range(20, h - 20);
    cairo_set_line_width(cr, rnd.range(3, 6));
    cairo_arc(cr, x, y, rnd.range(14, 40), kPi * 1.1, kPi * 1.8);
    setColour(cr, withAlpha(pal::kWaterLight, 0.45));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 8; ++i) fillEllipse(cr, rnd.range(80, w), rnd.range(40, h), 40, 10, withAlpha(pal::kMud, 0.25));
  // Foam along the front edge.
  cairo_append_path(cr, body);
  cairo_set_line_width(cr, 26);
  setColour(cr, withAlpha(pal::kFoam, 0.9));
  cairo_stroke(cr);
  for (int i = 0; i < 30; ++i) {
    const double t = i / 29.0;
    const double y = t * h;
    const double x = 20 + 30 * std::pow(std::abs(t - 0.55) * 2, 2) + rnd.range(0, 18);
    fillCircle(cr, x, y, rnd.range(6, 14), withAlpha(pal::kFoam, 0.85));
  }
  cairo_path_destroy(body);
}

// Foam curls along the bottom of the strip over water matching the body's top.
void floodTop(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  fillRect(cr, 0, h * 0.55, w, h * 0.45, kBodyTop);
  // Two curls per strip, periodic across its width.
  cairo_move_to(cr, 0, h);
  for (double x = 0; x <= w; x += 2) {
    const double y = h * 0.42 - std::pow(std::sin(x / w * 2 * kPi), 2) * h * 0.3;
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, w, h * 0.72);
  cairo_line_to(cr, 0, h * 0.72);
  cairo_close_path(cr);
  setColour(cr, pal::kFoam);
  cairo_fill(cr);
  for (int k = 0; k < 2; ++k) {
    const double cx = w * (0.25 + 0.5 * k);
    fillCircle(cr, cx - 10, h * 0.2, 9, pal::kFoam);
    fillCircle(cr, cx + 8, h * 0.16, 7, pal::kFoam);
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, cx + 6, h * 0.42, 14, kPi, 1.9 * kPi);
    setColour(cr, withAlpha(pal::kWaterLight, 0.8));
    cairo_stroke(cr);
  }
  fillRect(cr, 0, h * 0.72, w, 5, withAlpha(pal::kWaterLight, 0.7));
}

}  // namespace

std::vector<ImageArt> floodImages() {
  return {
      {"art/player/flood.png", 700, 400, Sizing::Natural, flood},
      {"art/player/flood_top.png", 128, 80, Sizing::Natural, floodTop},
  };
}

}  // namespace artgen

/*
 * Paints small effects from plain filled shapes into the caller's cairo context, with droplet
 * positions drawn from a generator seeded by an argument, so equal arguments repeat the same
 * picture.
 */
#include "effects.hpp"

#include <cmath>

#include "style.hpp"

namespace artgen {

void spray(cairo_t* cr, Point from, double angle, double reach, double spread, double amount, unsigned seed) {
  Scatter rnd(seed);
  // The constant 3 keeps some drops at amount 0; amount 0.4 gives int(5.6) + 3 = 8.
  const int drops = static_cast<int>(14 * amount) + 3;
  for (int i = 0; i < drops; ++i) {
    const double a = angle + rnd.range(-spread / 2, spread / 2);
    // The square root evens out the density over the fan's area; a plain draw would crowd drops
    // near the source. A draw of 0.25 lands at half the reach.
    const double d = reach * std::sqrt(rnd.next());
    const double r = rnd.range(1.5, 4.5) * (1 - 0.5 * d / reach) + 1;
    const Point p{from.x + std::cos(a) * d, from.y + std::sin(a) * d};
    fillCircle(cr, p.x, p.y, r + 1.2, withAlpha(palette::kWater, 0.55));
    fillCircle(cr, p.x, p.y, r, withAlpha(palette::kFoam, 0.9));
  }
  // A translucent sheet of water close to the source.
  Saved s(cr);
  cairo_move_to(cr, from.x, from.y);
  cairo_arc(cr, from.x, from.y, reach * 0.55, angle - spread / 3, angle + spread / 3);
  cairo_close_path(cr);
  setColour(cr, withAlpha(palette::kFoam, 0.35 * amount));
  cairo_fill(cr);
}

void smokePuff(cairo_t* cr, Point centre, double radius, double opacity) {
  fillCircle(cr, centre.x, centre.y, radius, withAlpha(rgb(120, 120, 124), 0.55 * opacity));
  fillCircle(cr, centre.x - radius * 0.25, centre.y - radius * 0.25, radius * 0.7,
             withAlpha(rgb(168, 168, 172), 0.6 * opacity));
  fillCircle(cr, centre.x - radius * 0.35, centre.y - radius * 0.4, radius * 0.35,
             withAlpha(rgb(210, 210, 214), 0.6 * opacity));
}

void sparkle(cairo_t* cr, Point centre, double radius, Colour c) {
  // The inner corners sit 0.22 of the radius from the centre on both axes, which makes the points
  // thin.
  const double w = radius * 0.22;
  fillPolygon(cr,
              {{centre.x, centre.y - radius},
               {centre.x + w, centre.y - w},
               {centre.x + radius, centre.y},
               {centre.x + w, centre.y + w},
               {centre.x, centre.y + radius},
               {centre.x - w, centre.y + w},
               {centre.x - radius, centre.y},
               {centre.x - w, centre.y - w}},
              c);
}

}  // namespace artgen

#pragma once

// Effects several pictures share: water spray, smoke puffs, sparkles.

#include "paint.hpp"

namespace artgen {

// A fan of spray droplets thrown from a point toward an angle (radians, 0 = +x,
// clockwise on screen), `reach` long, `spread` wide in radians.
void spray(cairo_t* cr, Point from, double angle, double reach, double spread, double amount, unsigned seed);

// A soft grey puff, darker at its core.
void smokePuff(cairo_t* cr, Point centre, double radius, double opacity);

// A four-pointed glint.
void sparkle(cairo_t* cr, Point centre, double radius, Colour c);

}  // namespace artgen

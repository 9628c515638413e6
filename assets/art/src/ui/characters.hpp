#pragma once

// The menus' cast, drawn side on: the hero, the three cars and the tow truck.

#include <cairo.h>

#include "paint.hpp"

namespace artgen::ui {

inline constexpr double kHeroWidth = 250;
inline constexpr double kHeroHeight = 313;

// The hero, a cheerful driver in a rain slicker giving a thumbs-up, in a
// kHeroWidth x kHeroHeight box with its top-left corner at the origin.
void hero(cairo_t* cr);

enum class Model { Minivan, Sedan, SportsCar };

// A car facing right, its wheels on the ground line; `ground` is the middle of
// the car on that line.
void sideCar(cairo_t* cr, Model model, Point ground, double length);

// The rescue tow truck facing right, boom and hook at the back.
void sideTowTruck(cairo_t* cr, Point ground, double length);

}  // namespace artgen::ui

/*
 * Draws the menus' hero and vehicles from plain cairo shapes, painted back to front so that later
 * parts hide the joins of earlier ones. The hero is laid out in the caller's units around a centre
 * line. The vehicles instead move the origin to their left end on the ground and scale by their
 * length, so that coordinates and line widths become fractions of it, with up negative. Cars take
 * their shape and paint from a table per model, while the tow truck has its own numbers; both
 * share the wheel.
 */
#include "ui/characters.hpp"

#include <cmath>
#include <vector>

#include "style.hpp"
#include "ui/ui_kit.hpp"

namespace artgen::ui {
namespace {

namespace pal = palette;

constexpr Colour kSkin = rgb(232, 178, 132);
constexpr Colour kSkinEdge = rgb(150, 96, 60);
constexpr Colour kSlicker = rgb(250, 198, 52);
constexpr Colour kSlickerEdge = rgb(190, 130, 20);
constexpr Colour kDenim = rgb(52, 84, 146);
constexpr Colour kBoot = rgb(206, 52, 44);

void outlined(cairo_t* cr, Colour fill, Colour edge, double width) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillAndStroke(cr, fill, edge, width);
}

// Lays a wide stroke in the edge colour under a narrower yellow one, which leaves 4 units of
// outline on each side: thickness 26 gives 34 below 26. Round caps carry that outline around the
// ends. The cap then goes back to butt, not to whatever the caller had set.
void sleeve(cairo_t* cr, Point from, Point to, double thickness) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokeLine(cr, from, to, thickness + 8, kSlickerEdge);
  strokeLine(cr, from, to, thickness, kSlicker);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// `m` is the point between eyes and mouth from which all features are offset. They are mirrored by
// `sx`, but the shifts of pupil and glint are not, so both eyes look the same way.
void face(cairo_t* cr, Point m) {
  for (double sx : {-1.0, 1.0}) {
    fillEllipse(cr, m.x + sx * 17, m.y + 4, 8.5, 10.5, pal::kWhite);
    fillCircle(cr, m.x + sx * 17 + 1.5, m.y + 6, 5.5, pal::kInk);
    fillCircle(cr, m.x + sx * 17 + 3, m.y + 3.5, 2, pal::kWhite);
    fillEllipse(cr, m.x + sx * 30, m.y + 22, 8, 5, rgb(255, 130, 130, 0.55));
    cairo_set_line_width(cr, 3.5);
    cairo_arc(cr, m.x + sx * 17, m.y - 4, 9, 1.2 * kPi, 1.8 * kPi);
    setColour(cr, rgb(110, 64, 36));
    cairo_stroke(cr);
  }
  // A wide open grin.
  cairo_move_to(cr, m.x - 19, m.y + 19);
  cairo_curve_to(cr, m.x - 12, m.y + 40, m.x + 12, m.y + 40, m.x + 19, m.y + 19);
  cairo_close_path(cr);
  outlined(cr, rgb(150, 40, 50), pal::kInk, 3);
  fillRect(cr, m.x - 13, m.y + 20, 26, 5, pal::kWhite);
}

// One car's shape and paint. The tables below fill it by position, so a field moved or added here
// must be matched in all three.
struct Profile {
  std::vector<Point> body;
  std::vector<Point> glass;
  std::vector<double> pillars;  // x of the posts between windows
  double wheelFront, wheelRear, wheelRadius;
  Colour paint, paintDark, paintLight;
};

// Side profiles in units of the car's length, nose to the right, ground at 0.
const Profile& profileOf(Model model) {
  // The tables are built on the first call and last until the program ends, so the returned
  // reference stays valid. The body outline starts at the lower rear corner, climbs over the roof
  // to the nose and comes back along the sill. The glass must also start at its lower rear corner,
  // since sideCar places the door handles from that point.
  static const Profile kMinivan{{{0.0, -0.13},
                                 {0.0, -0.56},
                                 {0.05, -0.64},
                                 {0.66, -0.65},
                                 {0.84, -0.43},
                                 {0.97, -0.39},
                                 {1.0, -0.3},
                                 {1.0, -0.13},
                                 {0.98, -0.09},
                                 {0.02, -0.09}},
                                {{0.05, -0.45}, {0.06, -0.59}, {0.09, -0.61}, {0.64, -0.61}, {0.8, -0.45}},
                                {0.27, 0.48, 0.64},
                                0.8,
                                0.2,
                                0.105,
                                rgb(64, 170, 196),
                                rgb(34, 110, 138),
                                rgb(150, 222, 236)};
  static const Profile kSedan{{{0.0, -0.14},
                               {0.01, -0.34},
                               {0.22, -0.38},
                               {0.36, -0.57},
                               {0.62, -0.58},
                               {0.77, -0.4},
                               {0.97, -0.36},
                               {1.0, -0.28},
                               {1.0, -0.14},
                               {0.98, -0.09},
                               {0.02, -0.09}},
                              {{0.26, -0.39}, {0.375, -0.535}, {0.61, -0.545}, {0.73, -0.4}},
                              {0.5},
                              0.8,
                              0.2,
                              0.1,
                              rgb(214, 62, 52),
                              rgb(140, 30, 30),
                              rgb(255, 150, 130)};
  static const Profile kSports{{{0.0, -0.13},
                                {0.01, -0.29},
                                {0.28, -0.31},
                                {0.44, -0.42},
                                {0.58, -0.43},
                                {0.76, -0.3},
                                {0.96, -0.24},
                                {1.0, -0.19},
                                {1.0, -0.12},
                                {0.97, -0.08},
                                {0.03, -0.08}},
                               {{0.33, -0.315}, {0.45, -0.395}, {0.575, -0.4}, {0.72, -0.31}},
                               {0.53},
                               0.8,
                               0.19,
                               0.1,
                               rgb(250, 196, 30),
                               rgb(190, 120, 10),
                               rgb(255, 240, 150)};
  switch (model) {
    case Model::Minivan: return kMinivan;
    case Model::Sedan: return kSedan;
    case Model::SportsCar: return kSports;
  }
  return kMinivan;
}

void wheel(cairo_t* cr, Point at, double r) {
  fillCircle(cr, at.x, at.y, r, rgb(30, 30, 34));
  fillCircle(cr, at.x, at.y, r * 0.62, pal::kSteel);
  fillCircle(cr, at.x, at.y, r * 0.5, rgb(196, 200, 208));
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    strokeLine(cr, at, {at.x + std::cos(a) * r * 0.5, at.y + std::sin(a) * r * 0.5}, r * 0.14, pal::kSteelDark);
  }
  fillCircle(cr, at.x, at.y, r * 0.18, pal::kSteelDark);
}

}  // namespace

// The order of painting matters: the hanging arm goes before the slicker, which covers its
// shoulder, while the raised arm goes after it and lies on top. The hat comes last to cover the
// top of the head. No state is saved here, so line settings changed on the way stay on the
// context.
void hero(cairo_t* cr) {
  const double cx = kHeroWidth / 2;
  fillEllipse(cr, cx, 300, 84, 11, withAlpha(pal::kInk, 0.3));
  // Boots and legs.
  for (double sx : {-1.0, 1.0}) {
    roundedRectPath(cr, cx + sx * 24 - 13, 226, 26, 58, 8);
    outlined(cr, kDenim, pal::kInk, 3);
    roundedRectPath(cr, cx + sx * 26 - 20, 270, 40, 30, 10);
    outlined(cr, kBoot, pal::kInk, 3);
    fillRect(cr, cx + sx * 26 - 18, 292, 36, 5, rgb(120, 26, 24));
  }
  // The arm hanging down holds the car key.
  sleeve(cr, {cx - 52, 172}, {cx - 66, 236}, 26);
  fillCircle(cr, cx - 67, 244, 13, kSkin);
  cairo_arc(cr, cx - 67, 244, 13, 0, 2 * kPi);
  setColour(cr, kSkinEdge);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  fillRoundedRect(cr, cx - 72, 252, 10, 22, 3, pal::kSteel);
  fillCircle(cr, cx - 67, 252, 6, pal::kInk);
  // Slicker, flaring to the hem.
  roundedPolygonPath(
      cr, {{cx - 20, 148}, {cx + 20, 148}, {cx + 56, 166}, {cx + 68, 252}, {cx - 68, 252}, {cx - 56, 166}}, 14);
  outlined(cr, kSlicker, kSlickerEdge, 4);
  fillRect(cr, cx - 64, 226, 128, 9, withAlpha(rgb(220, 226, 236), 0.9));
  strokeLine(cr, {cx, 160}, {cx, 248}, 3, kSlickerEdge);
  for (int i = 0; i < 3; ++i) fillCircle(cr, cx + 9, 174 + i * 20, 4, kSlickerEdge);
  // Collar.
  fillPolygon(cr, {{cx - 24, 146}, {cx, 170}, {cx - 6, 150}}, rgb(255, 222, 100));
  fillPolygon(cr, {{cx + 24, 146}, {cx, 170}, {cx + 6, 150}}, rgb(255, 222, 100));
  // The raised arm and its thumbs-up.
  sleeve(cr, {cx + 52, 172}, {cx + 84, 140}, 26);
  // Starts where the upper arm ended, so the round outline of this piece stays visible across the
  // first as a crease at the elbow.
  sleeve(cr, {cx + 84, 140}, {cx + 88, 112}, 24);
  roundedRectPath(cr, cx + 72, 88, 32, 28, 10);
  outlined(cr, kSkin, kSkinEdge, 3);
  for (int i = 0; i < 3; ++i) strokeLine(cr, {cx + 88, 96.0 + i * 7}, {cx + 102, 96.0 + i * 7}, 2.5, kSkinEdge);
  roundedRectPath(cr, cx + 72, 62, 14, 34, 7);
  outlined(cr, kSkin, kSkinEdge, 3);
  fillEllipse(cr, cx + 79, 67, 4, 3, rgb(250, 220, 200));
  // Head and hair.
  fillEllipse(cr, cx, 116, 44, 12, rgb(110, 64, 36));
  cairo_arc(cr, cx, 104, 44, 0, 2 * kPi);
  outlined(cr, kSkin, kSkinEdge, 3);
  face(cr, {cx, 102});
  // Rain hat: a dome and a wide brim, longer at the back.
  cairo_arc(cr, cx, 82, 42, kPi, 2 * kPi);
  cairo_close_path(cr);
  outlined(cr, kSlicker, kSlickerEdge, 4);
  // At the centre line the brim spans y 73 to 91, which hides the dome's flat base at 82. It
  // reaches 70 to the left but 64 to the right.
  cairo_move_to(cr, cx - 70, 84);
  cairo_curve_to(cr, cx - 40, 70, cx + 40, 70, cx + 64, 80);
  cairo_curve_to(cr, cx + 60, 92, cx - 50, 96, cx - 70, 84);
  cairo_close_path(cr);
  outlined(cr, rgb(255, 214, 80), kSlickerEdge, 4);
  fillEllipse(cr, cx - 14, 58, 12, 6, withAlpha(pal::kWhite, 0.45));
}

// Saved puts the caller's transform and clip back on return. `length` must not be zero, because
// cairo_scale by zero puts the context into an error state.
void sideCar(cairo_t* cr, Model model, Point ground, double length) {
  const Profile& p = profileOf(model);
  Saved s(cr);
  fillEllipse(cr, ground.x, ground.y, length * 0.55, length * 0.04, withAlpha(pal::kInk, 0.35));
  cairo_translate(cr, ground.x - length / 2, ground.y);
  // Translating first keeps that offset in the caller's units. With ground (300, 400) and length
  // 200, the point (0.8, -0.1) lands on (360, 380), and a line width of 0.012 becomes 2.4.
  cairo_scale(cr, length, length);
  const double r = p.wheelRadius;
  const double axle = -r;

  roundedPolygonPath(cr, p.body, 0.035);
  // Filling and clipping both use up the current path, so a copy is kept for the clip and the
  // outline. It must be appended under this same transform, and cairo_path_destroy frees it after
  // its last use.
  cairo_path_t* body = cairo_copy_path(cr);
  setColour(cr, p.paint);
  cairo_fill(cr);
  {
    // This clip ends with the block, before the outline is stroked; otherwise it would cut away
    // the outer half of that line.
    Saved clip(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    // Lit upper flank and a darker sill.
    fillRect(cr, 0, -0.36, 1, 0.06, withAlpha(p.paintLight, 0.6));
    fillRect(cr, 0, -0.15, 1, 0.07, withAlpha(p.paintDark, 0.55));
    if (model == Model::SportsCar) fillRect(cr, 0, -0.23, 1, 0.035, pal::kInk);
    // Door seams.
    for (double x : p.pillars) strokeLine(cr, {x, -0.46}, {x, -0.13}, 0.006, withAlpha(p.paintDark, 0.8));
  }
  cairo_append_path(cr, body);
  cairo_set_line_width(cr, 0.012);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, p.paintDark);
  cairo_stroke(cr);
  cairo_path_destroy(body);

  roundedPolygonPath(cr, p.glass, 0.02);
  setColour(cr, pal::kGlass);
  cairo_fill(cr);
  {
    Saved clip(cr);
    roundedPolygonPath(cr, p.glass, 0.02);
    cairo_clip(cr);
    fillPolygon(cr, {{0.3, -0.36}, {0.42, -0.7}, {0.5, -0.7}, {0.38, -0.36}}, withAlpha(pal::kGlassShine, 0.6));
    fillPolygon(cr, {{0.55, -0.36}, {0.67, -0.7}, {0.7, -0.7}, {0.58, -0.36}}, withAlpha(pal::kGlassShine, 0.45));
    // The posts go over the shine, so that it does not run across them. Their span from -0.7 to
    // -0.3 covers the glass of all three models.
    for (double x : p.pillars) fillRect(cr, x - 0.014, -0.7, 0.028, 0.4, p.paint);
  }
  // Adding moves down from the glass's lower edge: -0.45 gives -0.39 on the minivan, and -0.315
  // gives -0.255 on the sports car.
  const double handle = p.glass.front().y + 0.06;
  for (double x : p.pillars) fillRoundedRect(cr, x + 0.03, handle, 0.05, 0.015, 0.007, p.paintDark);
  // Lights and bumpers.
  fillEllipse(cr, 0.975, -0.27 + (model == Model::SportsCar ? 0.05 : 0), 0.022, 0.03, rgb(255, 248, 214));
  fillRoundedRect(cr, 0.0, -0.32 + (model == Model::SportsCar ? 0.03 : 0), 0.03, 0.06, 0.01, rgb(200, 36, 36));
  fillRoundedRect(cr, 0.9, -0.14, 0.11, 0.04, 0.015, pal::kSteelDark);
  fillRoundedRect(cr, -0.01, -0.14, 0.1, 0.04, 0.015, pal::kSteelDark);
  if (model == Model::SportsCar) {
    fillRect(cr, 0.04, -0.38, 0.02, 0.06, pal::kInk);
    fillRoundedRect(cr, -0.01, -0.4, 0.14, 0.03, 0.01, pal::kInk);
  }
  // Wheel arches, then the wheels.
  for (double x : {p.wheelFront, p.wheelRear}) {
    fillCircle(cr, x, axle, r * 1.18, withAlpha(p.paintDark, 0.9));
    wheel(cr, {x, axle}, r);
  }
}

void sideTowTruck(cairo_t* cr, Point ground, double length) {
  Saved s(cr);
  fillEllipse(cr, ground.x, ground.y, length * 0.55, length * 0.04, withAlpha(pal::kInk, 0.35));
  cairo_translate(cr, ground.x - length / 2, ground.y);
  cairo_scale(cr, length, length);
  constexpr double r = 0.09;
  // Boom and cable behind everything.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokeLine(cr, {0.3, -0.3}, {0.06, -0.64}, 0.075, rgb(170, 84, 10));
  strokeLine(cr, {0.3, -0.3}, {0.06, -0.64}, 0.05, pal::kWarning);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  strokeLine(cr, {0.06, -0.64}, {0.04, -0.38}, 0.012, pal::kInk);
  cairo_set_line_width(cr, 0.02);
  // Runs from the top, at the cable's end, clockwise through the right and the bottom, and stops
  // short of the left side, which leaves the hook open.
  cairo_arc(cr, 0.04, -0.34, 0.035, -kPi / 2, kPi * 0.9);
  setColour(cr, pal::kInk);
  cairo_stroke(cr);
  // Deck.
  roundedRectPath(cr, 0.02, -0.32, 0.62, 0.2, 0.02);
  fillAndStroke(cr, pal::kSteelDark, pal::kInk, 0.012);
  // The last slot ends at 0.06 + 4 * 0.11 + 0.06 = 0.56, short of the cab, which starts at 0.6 and
  // covers the deck's front end.
  for (int i = 0; i < 5; ++i) fillRect(cr, 0.06 + i * 0.11, -0.29, 0.06, 0.05, pal::kSteel);
  // Cab.
  roundedPolygonPath(cr, {{0.6, -0.11}, {0.6, -0.62}, {0.82, -0.63}, {0.92, -0.42}, {1.0, -0.38}, {1.0, -0.11}}, 0.035);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillAndStroke(cr, pal::kRed, rgb(130, 26, 22), 0.012);
  roundedPolygonPath(cr, {{0.65, -0.42}, {0.65, -0.57}, {0.8, -0.58}, {0.88, -0.42}}, 0.02);
  setColour(cr, pal::kGlass);
  cairo_fill(cr);
  fillPolygon(cr, {{0.7, -0.43}, {0.76, -0.57}, {0.79, -0.57}, {0.73, -0.43}}, withAlpha(pal::kGlassShine, 0.6));
  fillRoundedRect(cr, 0.68, -0.7, 0.1, 0.07, 0.02, pal::kWarning);
  fillEllipse(cr, 0.73, -0.69, 0.03, 0.02, rgb(255, 230, 120));
  fillEllipse(cr, 0.975, -0.3, 0.02, 0.03, rgb(255, 248, 214));
  fillRoundedRect(cr, 0.92, -0.15, 0.1, 0.04, 0.015, pal::kSteelDark);
  for (double x : {0.16, 0.4, 0.84}) {
    fillCircle(cr, x, -r, r * 1.16, withAlpha(pal::kInk, 0.75));
    wheel(cr, {x, -r}, r);
  }
}

}  // namespace artgen::ui

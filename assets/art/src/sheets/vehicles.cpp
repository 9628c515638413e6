// The three vehicles seen from above, nose up. Every set is one drawing of the
// car posed, lit and damaged differently; wheels are left to the tyre sheet
// while the car simply drives.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "art.hpp"
#include "effects.hpp"
#include "style.hpp"

namespace artgen {
namespace {

namespace pal = palette;

enum class Body { Van, Sedan, Sports };

// Sizes are in unscaled drawing units. The track places the wheels and also serves as the car's
// full width in fitScale.
struct Look {
  Body body;
  double width;  // body, wheels excluded
  double length;
  double track;  // outer width across the wheels
  Colour paint;
  Colour paintDark;
  Colour paintLight;
};

// Applied by car about the middle of the body, so the centre stays put as angle and scale change.
struct Pose {
  Point centre;
  double angle = 0;  // degrees, clockwise
  double scale = 1;
};

// The defaults give an undamaged car on its wheels with unlit brakes, so callers name just what
// differs.
struct Details {
  bool wheels = true;
  double brake = 0;    // 0..1 brake-light glow
  double crumple = 0;  // 0..1 front damage
};

constexpr double kAxle = 63;  // axles sit at +-63 like the tyre sheet's wheels
constexpr double kWheelW = 18;
// With the axles at 63, half a wheel more reaches 84, so the four wheels span 168 from front to
// back.
constexpr double kWheelL = 42;

double rad(double deg) { return deg * kPi / 180; }

void wheels(cairo_t* cr, const Look& look) {
  for (double sx : {-1.0, 1.0}) {
    for (double sy : {-1.0, 1.0}) {
      // Puts the tyre's outer edge at half the track: with 112 the centre is at 47 and the tyre
      // covers 38 to 56.
      const double x = sx * (look.track / 2 - kWheelW / 2);
      fillRoundedRect(cr, x - kWheelW / 2, sy * kAxle - kWheelL / 2, kWheelW, kWheelL, 5, rgb(30, 30, 34));
      fillRect(cr, x - kWheelW / 2 + 3, sy * kAxle - 3, kWheelW - 6, 6, rgb(70, 70, 78));
    }
  }
}

// The body outline; sports cars taper toward the nose.
void bodyPath(cairo_t* cr, const Look& look) {
  const double w = look.width;
  const double l = look.length;
  if (look.body == Body::Sports) {
    // The body is centred on the origin, so x0 and y0 are the left and nose edges and their
    // negatives the right and tail edges. With a width of 114 the flat of the nose runs from -35
    // to 35.
    const double x0 = -w / 2;
    const double y0 = -l / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 + 22, y0);
    cairo_line_to(cr, -x0 - 22, y0);
    cairo_curve_to(cr, -x0 - 4, y0, -x0, y0 + 18, -x0, y0 + 40);
    cairo_line_to(cr, -x0, -y0 - 20);
    cairo_curve_to(cr, -x0, -y0 - 6, -x0 - 8, -y0, -x0 - 20, -y0);
    cairo_line_to(cr, x0 + 20, -y0);
    cairo_curve_to(cr, x0 + 8, -y0, x0, -y0 - 6, x0, -y0 - 20);
    cairo_line_to(cr, x0, y0 + 40);
    cairo_curve_to(cr, x0, y0 + 18, x0 + 4, y0, x0 + 22, y0);
    cairo_close_path(cr);
  } else {
    // Like the branch above, this only lays down the path; car fills and strokes it.
    roundedRectPath(cr, -w / 2, -l / 2, w, l, look.body == Body::Van ? 18 : 26);
  }
}

// Windows and roof by body style: (windscreen top, roof top, roof bottom, rear window bottom) from the nose.
struct Cabin {
  double screen, roof, roofEnd, rearEnd;
};

// The front pair is measured from the nose and the rear pair back from the tail, so a change of
// length stretches the roof alone. A van of 236 gives 30, 66, 206 and 224.
Cabin cabinOf(const Look& look) {
  switch (look.body) {
    case Body::Van: return {30, 66, look.length - 30, look.length - 12};
    case Body::Sedan: return {60, 96, look.length - 78, look.length - 52};
    case Body::Sports: return {78, 110, look.length - 80, look.length - 56};
  }
  return {};
}

// The heights are measured from the car's middle. Separate half widths let the windscreen narrow
// toward the nose and the rear window toward the tail.
void glass(cairo_t* cr, double top, double bottom, double halfTop, double halfBottom) {
  fillPolygon(cr, {{-halfTop, top}, {halfTop, top}, {halfBottom, bottom}, {-halfBottom, bottom}}, pal::kGlass);
  // A shine stripe across, the same on both sides.
  const double mid = top + (bottom - top) * 0.35;
  fillPolygon(
      cr, {{-halfTop * 0.8, mid - 3}, {halfTop * 0.8, mid - 3}, {halfTop * 0.8, mid + 3}, {-halfTop * 0.8, mid + 3}},
      withAlpha(pal::kGlassShine, 0.55));
}

// Paints from the ground up, and later layers hide earlier ones, so the order of the steps
// matters. All parts are placed in the car's own units, with the nose at -length / 2 and the tail
// at +length / 2.
void car(cairo_t* cr, const Look& look, const Pose& pose, const Details& d) {
  Saved s(cr);
  cairo_translate(cr, pose.centre.x, pose.centre.y);
  cairo_rotate(cr, rad(pose.angle));
  cairo_scale(cr, pose.scale, pose.scale);

  const double w = look.width;
  const double l = look.length;
  const double nose = -l / 2;
  // Goes under the body, which hides the inner part of the tyres. On the van, with track 112 and
  // width 106, 3 show on each side, less what the outline covers.
  if (d.wheels) wheels(cr, look);

  bodyPath(cr, look);
  setColour(cr, look.paint);
  // Keeps the path alive so that the stroke below can outline the same shape.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  setColour(cr, look.paintDark);
  cairo_stroke(cr);

  // Bonnet and boot shading.
  const Cabin c = cabinOf(look);
  fillRoundedRect(cr, -w / 2 + 8, nose + 6, w - 16, c.screen - 10, 12, withAlpha(look.paintLight, 0.45));

  const double roofHalf = w / 2 - 10;
  if (look.body == Body::Sports) {  // racing stripes run under the glass
    for (double sx : {-1.0, 1.0}) fillRect(cr, sx * 9 - 5, nose + 2, 10, l - 4, withAlpha(pal::kInk, 0.75));
  }
  glass(cr, nose + c.screen, nose + c.roof, roofHalf - 8, roofHalf);
  glass(cr, nose + c.roofEnd, nose + c.rearEnd, roofHalf, roofHalf - 8);
  // Side windows.
  for (double sx : {-1.0, 1.0}) {
    // The right-hand strip is shifted by its own width of 5, as rectangles grow rightward; this
    // makes the two sides mirror each other.
    fillRect(cr, sx * (roofHalf + 1) - (sx > 0 ? 5 : 0), nose + c.roof + 6, 5, c.roofEnd - c.roof - 12, pal::kGlass);
  }
  // Covers the middle of the car between the two windows, including the sports car's stripes,
  // which are therefore painted again below.
  fillRoundedRect(cr, -roofHalf + 3, nose + c.roof, 2 * roofHalf - 6, c.roofEnd - c.roof, 10, look.paint);
  fillRoundedRect(cr, -roofHalf + 10, nose + c.roof + 8, 2 * roofHalf - 20, c.roofEnd - c.roof - 16, 8,
                  withAlpha(look.paintLight, 0.35));

  switch (look.body) {
    case Body::Van:  // roof rails
      for (double sx : {-1.0, 1.0}) {
        fillRect(cr, sx * (roofHalf - 10) - 2, nose + c.roof + 10, 4, c.roofEnd - c.roof - 20, pal::kSteelDark);
      }
      break;
    case Body::Sports:  // stripes over the roof and a rear wing
      for (double sx : {-1.0, 1.0}) {
        fillRect(cr, sx * 9 - 5, nose + c.roof, 10, c.roofEnd - c.roof, withAlpha(pal::kInk, 0.75));
      }
      // Negating nose gives the tail, so the wing lies 16 to 7 short of the rear edge.
      fillRoundedRect(cr, -w / 2 + 4, -nose - 16, w - 8, 9, 4, pal::kInk);
      break;
    case Body::Sedan:  // bonnet crease
      fillRect(cr, -1.5, nose + 10, 3, c.screen - 18, withAlpha(look.paintDark, 0.5));
      break;
  }

  // Mirrors, lamps.
  for (double sx : {-1.0, 1.0}) {
    fillRoundedRect(cr, sx * (w / 2 + 2) - 5, nose + c.screen + 4, 10, 8, 3, look.paintDark);
    fillEllipse(cr, sx * (w / 2 - 14), nose + 6, 10, 5, rgb(255, 248, 214));
    fillEllipse(cr, sx * (w / 2 - 14), -nose - 5, 11, 4, rgb(170, 30, 30));
  }
  // Lays a glow and a brighter lamp over the unlit ones. The mix starts at the unlit red, so a
  // small brake value blends in without a jump.
  if (d.brake > 0) {
    for (double sx : {-1.0, 1.0}) {
      radialBlob(cr, sx * (w / 2 - 14), -nose - 3, 26, 16, rgb(255, 40, 30, 0.8 * d.brake));
      fillEllipse(cr, sx * (w / 2 - 14), -nose - 5, 11, 4, mix(rgb(170, 30, 30), rgb(255, 90, 70), d.brake));
    }
  }

  if (d.crumple > 0) {
    // A dented nose: dark creases and a pushed-in bumper.
    const double depth = 16 * d.crumple;
    // The zigzag dents reach the full depth a quarter of the width from the middle and half of it
    // at the centre line. At crumple 0.5 the depth is 8.
    fillPolygon(cr,
                {{-w / 2 + 2, nose},
                 {-w / 4, nose + depth},
                 {0, nose + depth * 0.5},
                 {w / 4, nose + depth},
                 {w / 2 - 2, nose},
                 {w / 2 - 2, nose - 2},
                 {-w / 2 + 2, nose - 2}},
                look.paintDark);
    strokeLine(cr, {-w / 2 + 6, nose + depth * 0.6}, {w / 2 - 6, nose + depth * 0.6}, 4, pal::kSteel);
    for (int i = 0; i < 3; ++i) {
      // Creases start 8 behind the dent and spread with the damage: at full crumple they lie 24,
      // 36 and 48 from the nose.
      const double y = nose + depth + 8 + i * 12 * d.crumple;
      strokeLine(cr, {-w / 2 + 10, y + 4}, {-w / 6, y - 4}, 2.5, withAlpha(look.paintDark, 0.9));
      strokeLine(cr, {-w / 6, y - 4}, {w / 6, y + 4}, 2.5, withAlpha(look.paintDark, 0.9));
      strokeLine(cr, {w / 6, y + 4}, {w / 2 - 10, y - 4}, 2.5, withAlpha(look.paintDark, 0.9));
    }
  }
}

// The largest scale at which the car, turned, fits inside the rectangle.
double fitScale(const Look& look, double angle, const eng::SheetRect& r) {
  // Left and right turns need the same room, so the sign is dropped. The next two lines give the
  // bounding box of the turned track-by-length rectangle.
  const double a = std::abs(rad(angle));
  const double bw = look.track * std::cos(a) + look.length * std::sin(a);
  const double bh = look.length * std::cos(a) + look.track * std::sin(a);
  // The cap of 1 means a car is shrunk to fit but never enlarged. Unturned, with track 112 in a
  // width of 100, the scale is about 0.89.
  return std::min({1.0, r.width / bw, r.height / bh});
}

// Dividing by 2.0 keeps the half unit of an odd size: a width of 115 gives 57.5.
Point centreOf(const eng::SheetRect& r) { return {r.x + r.width / 2.0, r.y + r.height / 2.0}; }

// Centres the car on the picture's visible part rather than on the whole source frame, then poses
// it by set name. An unknown name draws nothing.
void paintVehicle(const Look& look, const DrawContext& c, const FramePicture& p) {
  cairo_t* cr = c.cr;
  const Point mid = centreOf(p.visible);
  const double t = p.count > 1 ? static_cast<double>(p.index) / (p.count - 1) : 0;
  // Steps of 31 leave room for the small offsets added below, the largest being 5, so neighbouring
  // pictures do not share seeds.
  const unsigned seed = static_cast<unsigned>(p.index * 31 + 7);

  // The wheels are left out here because the tyre sheet supplies them.
  if (p.set == "Car_Static") {
    car(cr, look, {mid}, {.wheels = false});
  } else if (p.set == "Car_Stop" || p.set == "Car_Start") {
    // Stopping starts at 0.35 and reaches full glow at about t = 0.43; starting fades evenly from
    // 1 to 0.
    const double on = p.set == "Car_Stop" ? std::min(1.0, 0.35 + t * 1.5) : 1 - t;
    car(cr, look, {mid}, {.brake = on});
    // Tyre smoke at the rear wheels while the brakes bite.
    const double puff = p.set == "Car_Stop" ? std::sin(t * kPi) : 0;
    for (double sx : {-1.0, 1.0}) {
      // The puff is a half sine, so the smoke peaks midway at radius 16, and the threshold drops
      // the faint ends.
      if (puff > 0.05) smokePuff(cr, {mid.x + sx * (look.track / 2 - 8), mid.y + kAxle + 14}, 6 + 10 * puff, puff);
    }
    // Trails from the left of the tail, swelling from radius 4 to 12 as it thins.
    if (p.set == "Car_Start") smokePuff(cr, {mid.x - 12, mid.y + look.length / 2 - 6}, 4 + 8 * t, 1 - t * 0.6);
  } else if (p.set == "Car_FishTail_Crash") {
    // A spin-out on water: it yaws a little past 30 degrees sliding left.
    const double angle = -32 * (1 - std::pow(1 - t, 2));
    // The turn slows toward its end: -24 degrees at t = 0.5 and -32 at the last picture. The scale
    // is worked out afresh for each angle so the turned car stays in its rectangle.
    const double scale = fitScale(look, angle, p.visible);
    const double rear = look.length / 2 * scale;
    for (int side = 0; side < 2; ++side) {
      // Adding 90 degrees to the yaw points from the middle toward the tail; half a radian either
      // side gives the two rear corners. These sprays are painted before the car, so the body
      // overlaps them.
      const double a = rad(angle + 90) + (side ? 0.5 : -0.5);
      spray(cr, {mid.x + std::cos(a) * rear, mid.y + std::sin(a) * rear}, a, 28 + 20 * t, 1.3, 0.6 + t * 0.4,
            seed + side);
    }
    car(cr, look, {mid, angle, scale}, {});
    spray(cr, {mid.x - look.track / 2 * scale, mid.y}, kPi, 26, 1.8, 0.5 + 0.5 * t, seed + 5);
  } else if (p.set == "Car_Fishtail") {
    // A safe skid: a small yaw one way, back, the other way, back.
    const double yaw[] = {0, 2, 4, 5, 4, 2, -2, -4, -5, -4, -2};
    // Pictures beyond the eleventh hold the last yaw.
    const double angle = yaw[std::clamp(p.index, 0, 10)];
    const double scale = fitScale(look, angle, p.visible);
    // Slides sideways with the turn, 1.2 per degree, so 5 degrees moves the car by 6.
    const Point at{mid.x + angle * 1.2, mid.y};
    car(cr, look, {at, angle, scale}, {});
    if (p.index > 0) {
      for (double sx : {-1.0, 1.0}) {
        // Leaves the rear axle outward and toward the tail; the angle pi - 0.6 mirrors 0.6 across
        // the car's length.
        spray(cr, {at.x + sx * look.track / 2 * scale, at.y + kAxle * scale}, sx > 0 ? 0.6 : kPi - 0.6, 18, 1.2, 0.5,
              seed + (sx > 0 ? 1u : 2u));
      }
    }
  } else if (p.set == "Car_Crash") {
    // A jolt back, a crumpled nose, then debris settling.
    const double jolt = p.index == 1 ? 5 : p.index == 2 ? 3 : 1;
    // Damage goes 0, 0.5, 1 over the first three pictures and then stays at 1.
    const double crumple = p.index == 0 ? 0 : std::min(1.0, p.index / 2.0);
    const double scale = std::min(1.0, fitScale(look, 0, p.visible));
    car(cr, look, {{mid.x, mid.y + (p.index == 0 ? 0 : jolt)}, 0, scale}, {.crumple = crumple});
    // Seeded per picture, so the debris lies differently in each one yet repeats from build to
    // build. Adding or reordering draws from the stream changes the result.
    Scatter rnd(seed);
    const double spread = 6 + p.index * 6;
    const double nose = mid.y - look.length / 2 * scale;
    for (int i = 0; p.index > 0 && i < 9; ++i) {
      const double x = mid.x + rnd.range(-1, 1) * (look.width / 2 + spread * 0.4);
      const double y = nose + rnd.range(-spread, spread * 0.6) + 6;
      // Every third piece, beginning with the first, takes the dark paint colour and the others
      // the glass shine.
      fillRect(cr, x, y, rnd.range(2, 5), rnd.range(2, 5), i % 3 ? pal::kGlassShine : look.paintDark);
    }
    // The sparks last for three pictures and shrink, the left one through 8, 6 and 4, the right
    // one through 7, 6 and 5.
    if (p.index >= 1 && p.index <= 3) {
      sparkle(cr, {mid.x - look.width / 4, nose + 4}, 10 - p.index * 2, rgb(255, 230, 120));
      sparkle(cr, {mid.x + look.width / 3, nose + 8}, 8 - p.index, rgb(255, 250, 200));
    }
    if (p.index >= 3) smokePuff(cr, {mid.x + 6, nose + 14}, 7 + p.index * 2, 0.7);
  }
}

// Tyre overlay: four wheels at the corners of 112 x 168.
void wheelSet(cairo_t* cr, Point at) {
  // The track is the only field that wheels reads, so the rest stay empty.
  Look tyres{Body::Van, 0, 0, 112, {}, {}, {}};
  Saved s(cr);
  cairo_translate(cr, at.x, at.y);
  wheels(cr, tyres);
}

// Tire_Splashes is spray alone. Other sets get the four wheels, and Tire_water adds foam over
// them.
void paintTyres(const DrawContext& c, const FramePicture& p) {
  cairo_t* cr = c.cr;
  if (p.set == "Tire_Splashes") {
    // A tall thin sheet of spray beside the car, pulsing.
    const double t = p.count > 1 ? static_cast<double>(p.index) / (p.count - 1) : 0;
    for (int i = 0; i < 6; ++i) {
      // Six sprays 28 apart make a column from 14 to 154, which slides down by 10 over the
      // animation.
      const double y = 14 + i * 28 + t * 10;
      spray(cr, {14, y}, -kPi / 2, 20, 0.9, 0.5, static_cast<unsigned>(i * 13 + p.index));
    }
    return;
  }
  const Point mid{c.width / 2, c.height / 2};
  wheelSet(cr, mid);
  if (p.set == "Tire_water") {
    // Each wheel churns a ring of foam in the flood.
    for (double sx : {-1.0, 1.0}) {
      for (double sy : {-1.0, 1.0}) {
        // Must match the placing in wheels: for a track of 112 both give 47 from the middle.
        const Point w{mid.x + sx * (56 - kWheelW / 2), mid.y + sy * kAxle};
        cairo_set_line_width(cr, 4);
        ellipsePath(cr, w.x, w.y, kWheelW / 2 + 4, kWheelL / 2 + 5);
        setColour(cr, withAlpha(pal::kFoam, 0.85));
        cairo_stroke(cr);
        // The seeds 20 to 23 depend on the wheel and not on the picture.
        spray(cr, {w.x - sx * 6, w.y + 14}, kPi / 2 + sx * 0.6, 18, 1.0, 0.5,
              static_cast<unsigned>(20 + (sx > 0 ? 1 : 0) + (sy > 0 ? 2 : 0)));
      }
    }
  }
}

// Smoke from a crashed bonnet: puffs rise and swell, one every four frames.
void paintSmoke(const DrawContext& c, const FramePicture& p) {
  // Divides by count so that the last picture leads back into the first.
  const double phase = static_cast<double>(p.index) / p.count;
  for (int i = 4; i >= 0; --i) {
    // The puffs are a fifth of a cycle apart and start again when their phase passes 1. Over its
    // life a puff climbs from y 57 to 9 and swells from radius 7 to 25 while its opacity drops to
    // 0.2.
    const double t = std::fmod(phase + i / 5.0, 1.0);
    const Point at{27 + 14 * t + 3 * std::sin(t * 6), 19 + 38 * (1 - t) - 10 * t};
    smokePuff(c.cr, at, 7 + 18 * t, 1 - t * 0.8);
  }
}

// The numbers are width, length and track. The tyres stand out by 3 on the van, 7 on the sedan and
// just 0.5 on the sports car.
const Look kVan{Body::Van, 106, 236, 112, rgb(64, 170, 196), rgb(34, 110, 138), rgb(150, 222, 236)};
const Look kSedan{Body::Sedan, 98, 230, 112, rgb(214, 62, 52), rgb(140, 30, 30), rgb(255, 150, 130)};
const Look kSports{Body::Sports, 114, 233, 115, rgb(250, 196, 30), rgb(190, 120, 10), rgb(255, 240, 150)};

}  // namespace

// The looks are constants at namespace scope, so the lambdas can use them without capturing
// anything.
std::vector<SheetArt> vehicleSheets() {
  return {
      {"art.player.Van_Sprite_Sheet_Small",
       [](const DrawContext& c, const FramePicture& p) { paintVehicle(kVan, c, p); }},
      {"art.player.Sedan_Sprite_Sheet_Small",
       [](const DrawContext& c, const FramePicture& p) { paintVehicle(kSedan, c, p); }},
      {"art.player.Sportscar_Sprite_Sheet_Small",
       [](const DrawContext& c, const FramePicture& p) { paintVehicle(kSports, c, p); }},
  };
}

std::vector<SheetArt> effectSheets() {
  return {
      {"art.player.Tire_Sprite_Sheet_Small", paintTyres},
      {"art.player.Smoke_Sprite_Sheet", paintSmoke},
  };
}

}  // namespace artgen

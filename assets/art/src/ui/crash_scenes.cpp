// The score panel's crash snapshots: the run's own road, van and obstacles
// seen from above, framed like a photo. The hero stands over the left edge,
// so each crash happens right of the middle.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effects.hpp"
#include "style.hpp"
#include "ui/run_art.hpp"
#include "ui/ui_art.hpp"
#include "ui/ui_kit.hpp"

namespace artgen {
namespace {

namespace pal = palette;

constexpr std::string_view kVan = "art.player.Van_Sprite_Sheet_Small";
// Width of the white edge on each side of the print. It leaves the scenes 396 - 6 - 20 = 370 by
// 284 - 6 - 20 = 258 units, and their fixed coordinates rest on that size.
constexpr double kBorder = 10;
constexpr double kCarScale = 0.58;

void road(const DrawContext& c) {
  ui::runPicture(c, "art/backgrounds/desert/desertStraight.png", {{c.width / 2, c.height / 2}, 0.5, 90});
}

// The van with its crumpled nose against whatever it hit, heading right.
void crashedVan(const DrawContext& c, Point at, double heading) {
  // The added 90 turns the sprite so that heading 0 faces right along the road.
  ui::runFrame(c, kVan, "Car_Crash", 4, {at, kCarScale, 90 + heading});
}

void spunVan(const DrawContext& c, Point at, double heading) {
  ui::runFrame(c, kVan, "Car_FishTail_Crash", 32, {at, kCarScale, 90 + heading});
}

// A flash where the car struck: a hot glow and two crossed glints.
void impact(cairo_t* cr, Point at, double radius) {
  radialBlob(cr, at.x, at.y, radius * 1.3, radius * 1.3, withAlpha(pal::kWarning, 0.9));
  sparkle(cr, at, radius, rgb(255, 236, 140));
  // Moving the origin to `at` before rotating makes the second glint turn about the point of
  // impact, 45 degrees from the first.
  Saved s(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, kPi / 4);
  sparkle(cr, {0, 0}, radius * 0.7, pal::kWhite);
}

void smoke(cairo_t* cr, Point at) {
  smokePuff(cr, {at.x - 6, at.y - 18}, 16, 0.9);
  smokePuff(cr, {at.x + 8, at.y - 34}, 12, 0.7);
  smokePuff(cr, {at.x - 2, at.y - 48}, 9, 0.5);
}

void stars(cairo_t* cr, Point at) {
  sparkle(cr, {at.x - 16, at.y - 30}, 11, pal::kWhite);
  sparkle(cr, {at.x + 22, at.y + 26}, 8, rgb(255, 240, 170));
  sparkle(cr, {at.x + 18, at.y - 40}, 6, pal::kWhite);
}

// The scenes with something solid to hit share this order: road, van, flash, then the obstacle
// over the van's nose, with smoke and stars last. `hit` is the point of contact that places the
// flash, smoke, stars and the van's x, while the obstacle has its own coordinates, so moving the
// crash means changing both.
void treeScene(const DrawContext& c) {
  road(c);
  const Point hit{286, 150};
  crashedVan(c, {hit.x - 74, 152}, 6);
  impact(c.cr, hit, 34);
  ui::runPicture(c, "art/obstacles/tree.png", {{318, 142}, 0.62, 90});
  Scatter rnd(3);
  for (int i = 0; i < 7; ++i) {
    fillEllipse(c.cr, rnd.range(230, 300), rnd.range(100, 200), 5, 3, i % 2 ? pal::kLeaf : pal::kLeafLight);
  }
  smoke(c.cr, {hit.x - 20, hit.y - 4});
  stars(c.cr, hit);
}

void streetlampScene(const DrawContext& c) {
  road(c);
  const Point hit{300, 156};
  crashedVan(c, {hit.x - 72, 160}, -4);
  impact(c.cr, hit, 32);
  ui::runPicture(c, "art/obstacles/streetlamp.png", {{318, 140}, 0.66, 90});
  // Glass from the lamp's head.
  Scatter rnd(8);
  for (int i = 0; i < 9; ++i) {
    const Point p{rnd.range(300, 350), rnd.range(40, 100)};
    fillPolygon(c.cr, {{p.x, p.y}, {p.x + 5, p.y + 2}, {p.x + 1, p.y + 6}}, rgb(255, 244, 190, 0.9));
  }
  smoke(c.cr, {hit.x - 22, hit.y});
  stars(c.cr, hit);
}

// Nothing solid is struck here, so there is no flash: the water lies under the van and the sprays
// over it.
void puddleScene(const DrawContext& c) {
  road(c);
  ui::runPicture(c, "art/obstacles/water.png", {{236, 150}, 1.0, 0});
  spunVan(c, {246, 138}, 20);
  spray(c.cr, {296, 172}, 0.3, 60, 1.4, 1.0, 11);
  spray(c.cr, {206, 110}, -2.6, 50, 1.2, 0.8, 12);
  spray(c.cr, {286, 96}, -0.6, 44, 1.0, 0.7, 13);
}

// A barricade across the road with floodwater beyond it.
void deadendScene(const DrawContext& c) {
  cairo_t* cr = c.cr;
  road(c);
  cairo_move_to(cr, c.width, 0);
  cairo_line_to(cr, 318, 0);
  // Each piece ends where the next begins and with the same slope, which makes one smooth, wavy
  // shore around x 318. The last runs from y 240 to 264, past the 258 high scene, so the water
  // reaches the bottom edge.
  for (double y = 0; y <= c.height; y += 24) cairo_curve_to(cr, 306, y + 6, 330, y + 18, 318, y + 24);
  cairo_line_to(cr, c.width, c.height);
  cairo_close_path(cr);
  setColour(cr, withAlpha(pal::kWater, 0.92));
  cairo_fill(cr);
  for (double y = 20; y < c.height; y += 36) {
    fillEllipse(cr, 350, y, 16, 4, withAlpha(pal::kWaterLight, 0.8));
    fillEllipse(cr, 376, y + 16, 10, 3, withAlpha(pal::kFoam, 0.7));
  }
  const Point hit{292, 150};
  crashedVan(c, {hit.x - 78, 154}, 4);
  impact(cr, hit, 28);
  // The barricade: striped boards on two posts.
  fillRoundedRect(cr, 296, 36, 22, 212, 4, pal::kInk);
  {
    Saved s(cr);
    cairo_rectangle(cr, 299, 39, 16, 206);
    cairo_clip(cr);
    fillRect(cr, 299, 39, 16, 206, pal::kWhite);
    // Red stripes 18 high every 36 leave equal bands of white. They start above the board and run
    // past its lower end, and the clip trims them to it.
    for (double y = 20; y < 260; y += 36) {
      fillPolygon(cr, {{299, y}, {315, y + 12}, {315, y + 30}, {299, y + 18}}, pal::kRed);
    }
  }
  for (double y : {40.0, 244.0}) {
    fillRoundedRect(cr, 294, y - 10, 26, 20, 4, pal::kSteelDark);
    fillCircle(cr, 307, y, 6, pal::kWarning);
  }
  smoke(cr, {hit.x - 24, hit.y});
  stars(cr, hit);
}

// The flood's centre is at x 236 + 262.5 = 498.5, beyond the 370 wide scene, so the snapshot's
// clip cuts off what lies outside. The sprays come after it and head left, with their angles in
// radians.
void waveScene(const DrawContext& c) {
  road(c);
  spunVan(c, {214, 146}, -30);
  // The flood rolls in from the right over the van's nose.
  ui::runPicture(c, "art/player/flood.png", {{236 + 700 * 0.75 / 2, 129}, 0.75, 0});
  spray(c.cr, {246, 60}, -2.4, 60, 1.6, 1.0, 21);
  spray(c.cr, {240, 200}, 2.6, 60, 1.6, 1.0, 22);
  spray(c.cr, {236, 130}, kPi, 70, 1.2, 0.9, 23);
}

// A brick wall across the road, cracked where the van struck it.
void wallScene(const DrawContext& c) {
  cairo_t* cr = c.cr;
  road(c);
  const Point hit{298, 146};
  crashedVan(c, {hit.x - 76, 150}, 0);
  impact(cr, hit, 30);
  constexpr double kLeft = 304;
  constexpr double kWidth = 44;
  fillRect(cr, kLeft + 4, 0, kWidth, c.height, withAlpha(pal::kInk, 0.35));
  fillRect(cr, kLeft, 0, kWidth, c.height, rgb(214, 200, 180));
  for (int row = 0; row * 16.0 < c.height; ++row) {
    const double y = row * 16.0;
    // Odd rows start at x 304 and even rows at 293, half a brick back, which staggers the joints.
    // An even row's first brick sticks out on the left, so the bricks are clipped to the wall.
    const double shift = row % 2 ? 11 : 0;
    for (double x = kLeft - 11 + shift; x < kLeft + kWidth; x += 22) {
      Saved s(cr);
      cairo_rectangle(cr, kLeft, y, kWidth, 16);
      cairo_clip(cr);
      fillRect(cr, x + 1.5, y + 1.5, 19, 13, row % 3 ? rgb(184, 82, 58) : rgb(160, 66, 46));
    }
  }
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, kLeft, hit.y);
  cairo_line_to(cr, kLeft + 16, hit.y - 20);
  cairo_line_to(cr, kLeft + 10, hit.y - 40);
  cairo_move_to(cr, kLeft + 16, hit.y - 20);
  cairo_line_to(cr, kLeft + 34, hit.y - 14);
  cairo_move_to(cr, kLeft, hit.y + 6);
  cairo_line_to(cr, kLeft + 20, hit.y + 26);
  setColour(cr, pal::kInk);
  cairo_stroke(cr);
  for (const Point& p : {Point{270, 110}, Point{282, 196}, Point{258, 186}}) {
    fillRect(cr, p.x, p.y, 14, 9, rgb(184, 82, 58));
  }
  smoke(cr, {hit.x - 22, hit.y});
  stars(cr, hit);
}

// A photo print: white border, the scene inside, a soft shade at its edge.
ImageArt snapshot(std::string file, std::function<void(const DrawContext&)> scene) {
  // The scene is moved into the returned lambda, which keeps it alive until the picture is drawn.
  return {"art/ui/" + std::move(file), 396, 284, Sizing::Drawn, [scene = std::move(scene)](const DrawContext& c) {
            cairo_t* cr = c.cr;
            fillRoundedRect(cr, 4, 6, c.width - 6, c.height - 6, 16, withAlpha(pal::kInk, 0.5));
            roundedRectPath(cr, 1, 1, c.width - 6, c.height - 6, 16);
            fillAndStroke(cr, pal::kWhite, pal::kInk, 2);
            const double w = c.width - 6 - 2 * kBorder;
            const double h = c.height - 6 - 2 * kBorder;
            Saved s(cr);
            roundedRectPath(cr, 1 + kBorder, 1 + kBorder, w, h, 8);
            cairo_clip(cr);
            cairo_translate(cr, 1 + kBorder, 1 + kBorder);
            // The scene gets the inner size and an origin at the photo's corner, so it can draw
            // past the edges and leave the trimming to the clip.
            scene(DrawContext{cr, c.text, w, h});
            cairo_set_line_width(cr, 6);
            // Half of this 6 wide stroke falls outside the clip, so a shade 3 wide remains inside
            // the edge, over the scene.
            roundedRectPath(cr, 0, 0, w, h, 8);
            setColour(cr, withAlpha(pal::kInk, 0.25));
            cairo_stroke(cr);
          }};
}

}  // namespace

std::vector<ImageArt> crashSceneImages() {
  return {
      snapshot("Fail_tree.png", treeScene),     snapshot("Fail_streetlamp.png", streetlampScene),
      snapshot("Fail_puddle.png", puddleScene), snapshot("Fail_deadend.png", deadendScene),
      snapshot("Fail_wave.png", waveScene),     snapshot("Fail_wall.png", wallScene),
  };
}

}  // namespace artgen

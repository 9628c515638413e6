// Road obstacles and the turn zone. World art: no text, nothing handed.

#include <cmath>

#include "art.hpp"
#include "effects.hpp"
#include "style.hpp"

namespace artgen {
namespace {

namespace pal = palette;

// A thin marker across the road where the turn zone ends.
void startEndGraphic(const DrawContext& c) {
  fillRect(c.cr, 0, 0, c.width, c.height, pal::kLineWhite);
  fillRect(c.cr, 0, c.height / 2 - 3, c.width, 6, pal::kLineYellow);
  fillRect(c.cr, 0, 0, c.width, 2, withAlpha(pal::kInk, 0.35));
  fillRect(c.cr, 0, c.height - 2, c.width, 2, withAlpha(pal::kInk, 0.35));
}

// Yellow and black hazard bars down both sides, mirror-symmetric and repeating
// every 40 units so stacked stripes join; the middle is only shaded, so the
// chevrons painted on the corner's road show through it.
void turningZone(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const double bar = 44;
  mirrorSymmetric(cr, c.width, c.height, [&] {
    fillRect(cr, 0, 0, c.width / 2 + 1, c.height, withAlpha(pal::kInk, 0.22));
    Saved s(cr);
    cairo_rectangle(cr, 0, 0, bar, c.height);
    cairo_clip(cr);
    fillRect(cr, 0, 0, bar, c.height, withAlpha(pal::kInk, 0.9));
    for (double base = -80; base < c.height + 40; base += 40) {
      fillPolygon(cr, {{0, base}, {bar, base + bar * 0.6}, {bar, base + bar * 0.6 + 20}, {0, base + 20}},
                  pal::kLineYellow);
    }
  });
}

// A puddle reaching every side of its image: its bounds are what the car hits.
void water(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  cairo_move_to(cr, 0, h * 0.5);
  cairo_curve_to(cr, 0, h * 0.12, w * 0.22, 0, w * 0.45, 0);
  cairo_curve_to(cr, w * 0.7, 0, w, h * 0.08, w, h * 0.45);
  cairo_curve_to(cr, w, h * 0.85, w * 0.75, h, w * 0.5, h);
  cairo_curve_to(cr, w * 0.2, h, 0, h * 0.9, 0, h * 0.5);
  cairo_close_path(cr);
  cairo_path_t* outline = cairo_copy_path(cr);
  setColour(cr, withAlpha(pal::kWaterDeep, 0.9));
  cairo_fill(cr);
  Saved s(cr);
  cairo_append_path(cr, outline);
  cairo_clip(cr);
  fillEllipse(cr, w * 0.5, h * 0.5, w * 0.42, h * 0.38, withAlpha(pal::kWater, 0.9));
  // Ripples and sky reflections.
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 3; ++i) {
    ellipsePath(cr, w * 0.5, h * 0.5, w * (0.12 + i * 0.1), h * (0.1 + i * 0.09));
    setColour(cr, withAlpha(pal::kWaterLight, 0.6 - i * 0.15));
    cairo_stroke(cr);
  }
  fillEllipse(cr, w * 0.32, h * 0.28, w * 0.12, h * 0.05, withAlpha(pal::kWhite, 0.55));
  fillEllipse(cr, w * 0.7, h * 0.74, w * 0.08, h * 0.035, withAlpha(pal::kWhite, 0.4));
  cairo_path_destroy(outline);
}

void leafClump(cairo_t* cr, Point at, double r, Scatter& rnd) {
  fillCircle(cr, at.x, at.y, r, pal::kLeafDark);
  for (int i = 0; i < 7; ++i) {
    const double a = rnd.range(0, 2 * kPi);
    const double d = rnd.range(0, r * 0.5);
    fillCircle(cr, at.x + std::cos(a) * d, at.y + std::sin(a) * d, r * rnd.range(0.35, 0.55), pal::kLeaf);
  }
  fillCircle(cr, at.x - r * 0.3, at.y - r * 0.3, r * 0.3, pal::kLeafLight);
}

// Crown over the hit box on the left, trunk to the right, roots at the end.
void tree(const DrawContext& c) {
  cairo_t* cr = c.cr;
  Scatter rnd(5);
  fillEllipse(cr, 150, 104, 146, 62, withAlpha(pal::kShadow, 0.7));
  // Root plate with clods of sand.
  fillEllipse(cr, 276, 92, 22, 48, pal::kSandDeep);
  for (int i = 0; i < 6; ++i) {
    const double y = 52 + i * 16;
    strokeLine(cr, {272, 92}, {296, y}, 5, pal::kBarkDark);
  }
  // Trunk, tapering toward the crown.
  fillPolygon(cr, {{120, 84}, {270, 76}, {270, 108}, {120, 100}}, pal::kBark);
  strokeLine(cr, {130, 88}, {262, 84}, 3, pal::kBarkDark);
  strokeLine(cr, {140, 96}, {256, 100}, 2, withAlpha(pal::kBarkDark, 0.6));
  strokeLine(cr, {200, 88}, {170, 46}, 8, pal::kBark);
  strokeLine(cr, {190, 98}, {160, 142}, 7, pal::kBark);
  // Crown.
  const Point clumps[] = {{110, 92}, {70, 60}, {68, 124}, {130, 48}, {136, 136}, {40, 92}, {168, 40}, {160, 144}};
  const double sizes[] = {46, 34, 34, 28, 28, 30, 18, 18};
  for (std::size_t i = 0; i < std::size(clumps); ++i) leafClump(cr, clumps[i], sizes[i], rnd);
}

// A lamp fallen flat: head on the left, the pole along the lower half, the
// broken footing on the right.
void streetLamp(const DrawContext& c) {
  cairo_t* cr = c.cr;
  fillRoundedRect(cr, 24, 66, 262, 26, 12, withAlpha(pal::kShadow, 0.8));
  fillRoundedRect(cr, 56, 66, 214, 14, 7, pal::kSteelDark);
  fillRect(cr, 60, 68, 206, 4, pal::kSteel);
  // Head and its shattered glass.
  fillRoundedRect(cr, 20, 56, 48, 34, 10, pal::kInk);
  fillRoundedRect(cr, 26, 62, 34, 22, 8, rgb(255, 236, 160));
  for (int i = 0; i < 5; ++i) fillRect(cr, 8 + i * 7, 40 + (i % 2) * 8, 5, 4, withAlpha(pal::kGlassShine, 0.9));
  // Footing with torn bolts.
  fillRoundedRect(cr, 262, 52, 30, 44, 6, rgb(170, 164, 156));
  fillCircle(cr, 270, 60, 3, pal::kSteelDark);
  fillCircle(cr, 284, 88, 3, pal::kSteelDark);
  fillRect(cr, 250, 60, 14, 30, pal::kSteelDark);
  sparkle(cr, {40, 30}, 14, withAlpha(rgb(255, 230, 120), 0.9));
}

}  // namespace

std::vector<ImageArt> obstacleImages() {
  return {
      {"art/obstacles/start_end_graphic.png", 354, 20, Sizing::Natural, startEndGraphic},
      {"art/obstacles/turningzone_tile.png", 354, 80, Sizing::Drawn, turningZone},
      {"art/obstacles/water.png", 190, 140, Sizing::Natural, water},
      {"art/obstacles/tree.png", 300, 180, Sizing::Natural, tree},
      {"art/obstacles/streetlamp.png", 300, 100, Sizing::Natural, streetLamp},
  };
}

}  // namespace artgen

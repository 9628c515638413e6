// The upgrades shop: the caution-tape header, the showroom cards of the three
// cars, the equipped mark, the level pips and the tow-truck power-up.

#include <cmath>
#include <string>
#include <vector>

#include "style.hpp"
#include "ui/characters.hpp"
#include "ui/ui_art.hpp"
#include "ui/ui_kit.hpp"

namespace artgen {
namespace {

namespace pal = palette;

// The carousel spaces its cards by their width, so the three share one size.
constexpr int kCardWidth = 400;
constexpr int kCardHeight = 260;

// A night skyline above a strip of caution tape; below the tape it is clear.
void cautionTop(const DrawContext& c) {
  cairo_t* cr = c.cr;
  constexpr double kTapeMid = 318;
  constexpr double kTilt = -2.0 * kPi / 180;
  const double rise = c.width * std::tan(kTilt);
  fillPolygon(cr, {{0, 0}, {c.width, 0}, {c.width, kTapeMid + rise / 2}, {0, kTapeMid - rise / 2}}, ui::kNight);
  {
    Saved s(cr);
    polygonPath(cr, {{0, 0}, {c.width, 0}, {c.width, kTapeMid + rise / 2}, {0, kTapeMid - rise / 2}});
    cairo_clip(cr);
    ui::verticalGradient(cr, 0, 0, c.width, kTapeMid, rgb(18, 56, 110), rgb(34, 104, 176));
    Scatter rnd(23);
    for (double x = -10; x < c.width; x += rnd.range(34, 64)) {
      const double w = rnd.range(30, 58);
      const double top = kTapeMid - rnd.range(60, 170);
      fillRect(cr, x, top, w, kTapeMid - top + 20, rgb(14, 44, 90));
      for (double y = top + 10; y < kTapeMid - 10; y += 16) {
        for (double wx = x + 6; wx < x + w - 8; wx += 12) {
          if (rnd.next() < 0.45) fillRect(cr, wx, y, 6, 7, rgb(255, 220, 120, 0.55));
        }
      }
    }
  }
  Saved s(cr);
  cairo_translate(cr, c.width / 2, kTapeMid);
  cairo_rotate(cr, kTilt);
  fillRect(cr, -c.width / 2 - 20, 20, c.width + 40, 8, withAlpha(pal::kInk, 0.35));
  ui::cautionTape(cr, -c.width / 2 - 20, -22, c.width + 40, 44);
}

// A showroom card: a lit backdrop, a turntable, the car side on.
void showroom(const DrawContext& c, ui::Model model) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  fillRoundedRect(cr, 3, 6, w - 6, h - 6, 22, withAlpha(pal::kInk, 0.5));
  roundedRectPath(cr, 2, 2, w - 4, h - 8, 22);
  cairo_path_t* card = cairo_copy_path(cr);
  {
    Saved s(cr);
    cairo_clip(cr);
    ui::verticalGradient(cr, 0, 0, w, h, rgb(236, 246, 255), rgb(150, 196, 236));
    ui::sunburst(cr, {w / 2, h * 0.2}, w, 16, rgb(255, 255, 255, 0.35));
    radialBlob(cr, w / 2, h * 0.45, w * 0.5, h * 0.45, rgb(255, 255, 255, 0.6));
    fillEllipse(cr, w / 2, h * 0.83, w * 0.43, h * 0.1, rgb(70, 90, 120));
    fillEllipse(cr, w / 2, h * 0.8, w * 0.43, h * 0.1, pal::kSteel);
    fillEllipse(cr, w / 2, h * 0.8, w * 0.36, h * 0.07, rgb(186, 192, 204));
  }
  // The van stands tallest; each car is sized to fill the card below its top.
  const double length = model == ui::Model::Minivan ? 0.7 : model == ui::Model::Sedan ? 0.78 : 0.8;
  ui::sideCar(cr, model, {w / 2, h * 0.8}, w * length);
  cairo_append_path(cr, card);
  cairo_set_line_width(cr, 5);
  setColour(cr, ui::kBlue.dark);
  cairo_stroke(cr);
  roundedRectPath(cr, 7, 7, w - 14, h - 18, 18);
  cairo_set_line_width(cr, 2);
  setColour(cr, withAlpha(pal::kWhite, 0.8));
  cairo_stroke(cr);
  cairo_path_destroy(card);
}

ImageArt card(std::string path, ui::Model model) {
  return {std::move(path), kCardWidth, kCardHeight, Sizing::Natural,
          [model](const DrawContext& c) { showroom(c, model); }};
}

void equipCheck(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const Point m{c.width / 2, c.height / 2};
  const double r = c.width / 2 - 3;
  fillCircle(cr, m.x + 1, m.y + 3, r, withAlpha(pal::kInk, 0.5));
  cairo_arc(cr, m.x, m.y, r, 0, 2 * kPi);
  fillAndStroke(cr, ui::kGo.base, pal::kWhite, 4);
  ui::tickMark(cr, {m.x - r * 0.45, m.y + r * 0.02}, {m.x - r * 0.1, m.y + r * 0.38}, {m.x + r * 0.5, m.y - r * 0.35},
               6.5, pal::kWhite, ui::kGo.dark);
}

// A level pip: a dark slot, or a lit green capsule. A small white label sits on both.
void pip(const DrawContext& c, bool filled) {
  cairo_t* cr = c.cr;
  const double r = c.height / 2 - 3;
  if (!filled) {
    roundedRectPath(cr, 3, 3, c.width - 6, c.height - 6, r);
    fillAndStroke(cr, rgb(12, 30, 60, 0.65), withAlpha(pal::kWhite, 0.7), 2.5);
    return;
  }
  roundedRectPath(cr, 3, 3, c.width - 6, c.height - 6, r);
  fillAndStroke(cr, ui::kGo.base, pal::kWhite, 2.5);
  fillRoundedRect(cr, 7, 6, c.width - 14, c.height * 0.32, r * 0.6, withAlpha(ui::kGo.light, 0.7));
}

// A ticket with round notches punched in both sides.
void notchedTicketPath(cairo_t* cr, double x0, double y0, double x1, double y1, double corner, double notch) {
  const double ym = (y0 + y1) / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - corner, y0 + corner, corner, -kPi / 2, 0);
  cairo_arc_negative(cr, x1, ym, notch, -kPi / 2, kPi / 2);
  cairo_arc(cr, x1 - corner, y1 - corner, corner, 0, kPi / 2);
  cairo_arc(cr, x0 + corner, y1 - corner, corner, kPi / 2, kPi);
  cairo_arc_negative(cr, x0, ym, notch, kPi / 2, 3 * kPi / 2);
  cairo_arc(cr, x0 + corner, y0 + corner, corner, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// The tow-truck power-up: a ticket in the bus passes' shape and size, in the truck's orange.
void towTruckIcon(const DrawContext& c) {
  cairo_t* cr = c.cr;
  notchedTicketPath(cr, 8, 14, c.width - 4, c.height - 10, 14, 10);
  setColour(cr, withAlpha(pal::kInk, 0.45));
  cairo_fill(cr);
  notchedTicketPath(cr, 4, 10, c.width - 8, c.height - 14, 14, 10);
  fillAndStroke(cr, rgb(255, 206, 120), rgb(150, 60, 10), 3);
  notchedTicketPath(cr, 11, 17, c.width - 15, c.height - 21, 9, 7);
  cairo_set_line_width(cr, 2);
  setColour(cr, withAlpha(pal::kWhite, 0.85));
  cairo_stroke(cr);
  ui::sideTowTruck(cr, {c.width / 2 - 4, c.height * 0.72}, c.width * 0.72);
}

}  // namespace

std::vector<ImageArt> shopImages() {
  return {
      {"art/ui/ui_upgrades/caution_top.png", 768, 364, Sizing::Drawn, cautionTop},
      {"art/ui/ui_upgrades/blank_btn.png", 170, 56, Sizing::Natural,
       [](const DrawContext& c) { ui::buttonFace(c, ui::kBuy, ""); }},
      card("art/ui/ui_upgrades/minivan_select.png", ui::Model::Minivan),
      card("art/ui/ui_upgrades/sedan_select.png", ui::Model::Sedan),
      card("art/ui/ui_upgrades/sportscar_select.png", ui::Model::SportsCar),
      {"art/ui/ui_upgrades/equip_check.png", 56, 56, Sizing::Natural, equipCheck},
      {"art/ui/ui_upgrades/powerup_empty.png", 48, 32, Sizing::Natural, [](const DrawContext& c) { pip(c, false); }},
      {"art/ui/ui_upgrades/powerup_filled.png", 48, 32, Sizing::Natural, [](const DrawContext& c) { pip(c, true); }},
      {"art/ui/ui_upgrades/tow_truck.png", 132, 131, Sizing::Natural, towTruckIcon},
  };
}

}  // namespace artgen

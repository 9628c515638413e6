// The heads-up display: pause button, countdown, rescue vehicles, bus-pass
// icons, speedometer, rain gauge, mascot and the money pill.

#include <array>
#include <cmath>
#include <string>

#include "art.hpp"
#include "caption.hpp"
#include "style.hpp"

namespace artgen {
namespace {

namespace pal = palette;

constexpr Colour kHudBlue = rgb(36, 120, 200);
constexpr Colour kHudBlueDark = rgb(20, 70, 130);

void pauseButton(const DrawContext& c, bool pressed) {
  cairo_t* cr = c.cr;
  const Point m{c.width / 2, c.height / 2};
  // The 3 taken off is the shadow's drop: on 80 pixels r is 37 and the shadow ends at 40 + 3 + 37
  // = 80, right at the edge.
  const double r = c.width / 2 - 3;
  fillCircle(cr, m.x, m.y + 3, r, withAlpha(pal::kInk, 0.5));
  // A pressed button moves down 2, leaving 1 of shadow; the ring and the bars below take the same
  // shift.
  fillCircle(cr, m.x, m.y + (pressed ? 2 : 0), r, pressed ? kHudBlueDark : kHudBlue);
  cairo_set_line_width(cr, 4);
  // Half of the line width of 4 lies outside r - 2, so the ring ends exactly on the disc's rim.
  cairo_arc(cr, m.x, m.y + (pressed ? 2 : 0), r - 2, 0, 2 * kPi);
  setColour(cr, pal::kWhite);
  cairo_stroke(cr);
  const double dy = pressed ? 2 : 0;
  fillRoundedRect(cr, m.x - 16, m.y - 18 + dy, 11, 36, 3, pal::kWhite);
  fillRoundedRect(cr, m.x + 5, m.y - 18 + dy, 11, 36, 3, pal::kWhite);
}

// The file number is one above the digit shown: countdown_4 reads 3, and countdown_1 reads GO!.
// The closure keeps `word` as a pointer, so callers must pass text that lives on, as the literals
// below do.
ImageArt countdown(int file, const char* word, Colour fill) {
  return {"art/ui/countdown_" + std::to_string(file) + ".png", 331, 354, Sizing::Drawn, [=](const DrawContext& c) {
            const Point m{c.width / 2, c.height / 2};
            fillCircle(c.cr, m.x, m.y, c.width * 0.47, withAlpha(pal::kInk, 0.35));
            cairo_set_line_width(c.cr, 10);
            cairo_arc(c.cr, m.x, m.y, c.width * 0.44, 0, 2 * kPi);
            setColour(c.cr, withAlpha(pal::kWhite, 0.9));
            cairo_stroke(c.cr);
            caption(c, word, c.width * 0.7, c.height * 0.5, m, fill, pal::kInk);
          }};
}

// A city bus from above, nose to the left.
void bus(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  // The 14 kept free above and below the body holds the mirrors, which stick out by 10 on each
  // side.
  const double y0 = 14;
  const double bh = h - 28;
  fillRoundedRect(cr, 8, y0 + 8, w - 12, bh, 22, pal::kShadow);
  fillRoundedRect(cr, 4, y0, w - 12, bh, 22, rgb(250, 190, 40));
  // Windscreen at the front (left), then a row of side windows seen at the roof edges.
  fillRoundedRect(cr, 10, y0 + 10, 34, bh - 20, 12, pal::kGlass);
  fillRect(cr, 18, y0 + 18, 8, bh - 36, withAlpha(pal::kGlassShine, 0.5));
  for (int i = 0; i < 8; ++i) {
    fillRect(cr, 60 + i * 42, y0 + 4, 34, 9, pal::kGlass);
    fillRect(cr, 60 + i * 42, y0 + bh - 13, 34, 9, pal::kGlass);
  }
  // Roof: white panel, vents and an air unit.
  fillRoundedRect(cr, 56, y0 + 20, w - 84, bh - 40, 10, rgb(250, 246, 236));
  fillRoundedRect(cr, 150, y0 + 34, 110, bh - 68, 8, pal::kSteel);
  for (int i = 0; i < 5; ++i) fillRect(cr, 160 + i * 20, y0 + 40, 10, bh - 80, pal::kSteelDark);
  fillRoundedRect(cr, 300, y0 + 40, 40, bh - 80, 6, pal::kSteelDark);
  fillRect(cr, 56, y0 + bh / 2 - 6, w - 84, 12, withAlpha(kHudBlue, 0.8));
  // Mirrors.
  fillRoundedRect(cr, 14, y0 - 10, 10, 14, 3, pal::kInk);
  fillRoundedRect(cr, 14, y0 + bh - 4, 10, 14, 3, pal::kInk);
}

// A tow truck from above, cab to the left, boom and hook behind.
void towTruck(const DrawContext& c) {
  // Lengths along x are fixed for an image 312 wide, while heights follow c.height. The hook is
  // the tightest spot: 300 + 9 + 2.5 = 311.5.
  cairo_t* cr = c.cr;
  const double h = c.height;
  const double y0 = 12;
  const double bh = h - 24;
  fillRoundedRect(cr, 10, y0 + 8, 290, bh, 16, pal::kShadow);
  // Cab.
  fillRoundedRect(cr, 6, y0, 110, bh, 18, pal::kRed);
  fillRoundedRect(cr, 16, y0 + 10, 28, bh - 20, 10, pal::kGlass);
  fillRoundedRect(cr, 52, y0 + 14, 54, bh - 28, 8, rgb(240, 80, 70));
  fillRoundedRect(cr, 64, y0 + bh / 2 - 10, 30, 20, 5, pal::kWarning);  // beacon
  fillCircle(cr, 79, y0 + bh / 2, 6, rgb(255, 230, 120));
  // Deck and boom.
  fillRoundedRect(cr, 112, y0 + 6, 180, bh - 12, 6, pal::kSteelDark);
  for (int i = 0; i < 6; ++i) fillRect(cr, 122 + i * 28, y0 + 12, 14, bh - 24, pal::kSteel);
  fillRoundedRect(cr, 170, y0 + bh / 2 - 9, 130, 18, 6, pal::kWarning);
  for (int i = 0; i < 4; ++i) fillRect(cr, 182 + i * 28, y0 + bh / 2 - 9, 12, 18, pal::kInk);
  cairo_set_line_width(cr, 5);
  // Angles grow clockwise on screen, so this runs from the top through the right and the bottom to
  // the left, leaving the upper left quarter open.
  cairo_arc(cr, 300, y0 + bh / 2, 9, -kPi / 2, kPi);
  setColour(cr, pal::kInk);
  cairo_stroke(cr);
}

// A ticket with a bus on it; marks show the pass level, none for level 0.
void busPass(const DrawContext& c, int level) {
  cairo_t* cr = c.cr;
  const bool empty = level == 0;
  const Colour paper = empty ? rgb(190, 190, 196) : rgb(255, 226, 90);
  const Colour ink = empty ? rgb(120, 120, 128) : kHudBlueDark;
  fillRoundedRect(cr, 8, 14, c.width - 12, c.height - 24, 14, withAlpha(pal::kInk, 0.45));
  fillRoundedRect(cr, 4, 10, c.width - 12, c.height - 24, 14, paper);
  cairo_set_line_width(cr, 3);
  roundedRectPath(cr, 10, 16, c.width - 24, c.height - 36, 10);
  // cairo_set_dash copies the array, so the temporary may end with the statement.
  cairo_set_dash(cr, std::array<double, 2>{6, 4}.data(), 2, 0);
  setColour(cr, ink);
  cairo_stroke(cr);
  // Dashes stay in the context until reset, and later strokes would inherit them.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Bus side view.
  const double bx = 24;
  const double by = 34;
  fillRoundedRect(cr, bx, by, 76, 36, 8, ink);
  for (int i = 0; i < 4; ++i) fillRect(cr, bx + 6 + i * 17, by + 6, 12, 12, paper);
  fillCircle(cr, bx + 16, by + 38, 7, pal::kInk);
  fillCircle(cr, bx + 60, by + 38, 7, pal::kInk);
  fillCircle(cr, bx + 16, by + 38, 3, paper);
  fillCircle(cr, bx + 60, by + 38, 3, paper);
  // Level marks along the bottom.
  for (int i = 0; i < 5; ++i) {
    const Point p{22.0 + i * 20, c.height - 34};
    fillCircle(cr, p.x, p.y, 7, withAlpha(ink, 0.3));
    // Level 3 fills marks 0, 1 and 2 and leaves 3 and 4 faint; level 5 fills the row.
    if (i < level) fillCircle(cr, p.x, p.y, 7, pal::kRed);
  }
}

// Ticks every 10 mph from -145 degrees (0 mph) clockwise, red past 70.
void speedometer(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const Point m{c.width / 2, c.height / 2};
  const double r = c.width / 2 - 2;
  fillCircle(cr, m.x, m.y, r, pal::kInk);
  fillCircle(cr, m.x, m.y, r - 5, rgb(240, 240, 236));
  auto at = [&](double mph, double radius) {
    // 3.6 degrees per mph from -145, with 0 pointing up; the -90 converts to cairo's angles, where
    // 0 points right. 40 mph gives -145 + 144 - 90 = -91, almost straight up, and 80 mph gives 53,
    // at the lower right.
    const double a = (-145 + 3.6 * mph - 90) * kPi / 180;
    return Point{m.x + std::cos(a) * radius, m.y + std::sin(a) * radius};
  };
  cairo_set_line_width(cr, 6);
  // Repeats the formula of `at`, so a change to the scale has to be made in both places.
  cairo_arc(cr, m.x, m.y, r - 12, (-145 + 3.6 * 70 - 90) * kPi / 180, (-145 + 3.6 * 80 - 90) * kPi / 180);
  setColour(cr, pal::kRed);
  cairo_stroke(cr);
  for (int mph = 0; mph <= 80; mph += 5) {
    const bool major = mph % 10 == 0;
    strokeLine(cr, at(mph, r - (major ? 20 : 14)), at(mph, r - 8), major ? 3 : 1.5, pal::kInk);
  }
  const TextStyle digits{"HelveticaNeueLTCom-Bd", 11, pal::kInk, std::nullopt, 0};
  for (int mph = 0; mph <= 80; mph += 20) c.text.centred(cr, digits, std::to_string(mph), at(mph, r - 30));
  fillCircle(cr, m.x, m.y, 6, pal::kSteelDark);
}

// Needle pointing up, turning about the image centre.
void pointer(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2;
  const double cy = c.height / 2;
  // The tip is at y = 2 and the pivot at the middle, so on an image 85 high the needle is 40.5
  // long with a tail of 16.
  fillPolygon(cr, {{cx, 2}, {cx + 4.5, cy}, {cx + 3, cy + 16}, {cx - 3, cy + 16}, {cx - 4.5, cy}}, pal::kRed);
  fillCircle(cr, cx, cy, 9, pal::kInk);
  fillCircle(cr, cx, cy, 4, pal::kSteel);
}

// A measuring tube: the window is clear so the water drawn under it shows.
// Ticks every 25 from the bottom; the red flood mark at 66 from the top.
void rainGauge(const DrawContext& c) {
  cairo_t* cr = c.cr;
  // Half of the image width of 103, which leaves a clear window 30 wide from 36.5 to 66.5.
  const double cx = 51.5;
  const double left = cx - 15;
  const double right = cx + 15;
  const double bottom = c.height - 10;
  const double top = 36;
  // Glass walls and the rim of the open top.
  for (double x : {left - 5, right}) fillRect(cr, x, top, 5, bottom - top, withAlpha(rgb(200, 230, 250), 0.85));
  fillRect(cr, left - 9, top - 6, 9, 8, pal::kSteel);
  fillRect(cr, right, top - 6, 9, 8, pal::kSteel);
  // Base and foot.
  fillRoundedRect(cr, left - 14, bottom, right - left + 28, 10, 4, pal::kSteelDark);
  // Scale on a panel to the right of the tube.
  fillRoundedRect(cr, right + 6, top, 22, bottom - top, 6, withAlpha(pal::kInk, 0.55));
  // With a height of 256 the bottom is 246, so the ticks run from 246 up to 46, nine in all; the
  // next, at 21, would lie above the tube.
  for (double y = bottom; y >= top + 4; y -= 25) strokeLine(cr, {right + 8, y}, {right + 22, y}, 2, pal::kWhite);
  strokeLine(cr, {left - 12, 66}, {right + 28, 66}, 4, pal::kRed);
  fillPolygon(cr, {{left - 22, 58}, {left - 12, 66}, {left - 22, 74}}, pal::kRed);
  // Glints on the glass.
  fillRect(cr, left + 3, top + 10, 3, bottom - top - 20, withAlpha(pal::kWhite, 0.35));
}

void cloud(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const Colour grey = rgb(150, 156, 170);
  const Colour light = rgb(196, 200, 212);
  const Point puffs[] = {{24, 36}, {44, 24}, {66, 28}, {78, 40}, {50, 42}};
  const double radii[] = {18, 20, 17, 15, 16};
  // The lower, darker copies go down in a loop of their own; drawn with their puffs they would
  // stain the neighbours. Both arrays are read by the same index and must keep equal lengths.
  for (std::size_t i = 0; i < std::size(puffs); ++i)
    fillCircle(cr, puffs[i].x, puffs[i].y + 3, radii[i], rgb(100, 104, 118));
  for (std::size_t i = 0; i < std::size(puffs); ++i) fillCircle(cr, puffs[i].x, puffs[i].y, radii[i], grey);
  fillCircle(cr, 40, 20, 10, light);
  fillCircle(cr, 62, 23, 8, light);
}

// The mascot: a cheerful raindrop in a hard hat.
void mascot(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const double cx = 64;
  Saved s(cr);
  // Read from the last call back: the drop's middle (64, 74) moves to the origin, shrinks to 0.9
  // and lands on (64, 64). The shape spans y 14 to 134, too tall for 128 pixels, and ends up at 10
  // to 118.
  cairo_translate(cr, cx, 64);
  cairo_scale(cr, 0.9, 0.9);
  cairo_translate(cr, -cx, -74);
  cairo_move_to(cr, cx, 14);
  cairo_curve_to(cr, cx + 20, 44, cx + 46, 64, cx + 46, 88);
  // Picks up where the curve ended, at (cx + 46, 88), and sweeps through the bottom to (cx - 46,
  // 88), where the next curve starts.
  cairo_arc(cr, cx, 88, 46, 0, kPi);
  cairo_curve_to(cr, cx - 46, 64, cx - 20, 44, cx, 14);
  cairo_close_path(cr);
  fillAndStroke(cr, rgb(90, 176, 236), kHudBlueDark, 4);
  fillEllipse(cr, cx - 22, 76, 8, 14, withAlpha(pal::kWhite, 0.5));
  // Face.
  for (double sx : {-1.0, 1.0}) {
    fillEllipse(cr, cx + sx * 15, 82, 9, 11, pal::kWhite);
    // The offset of 2 is not multiplied by sx, so both pupils look the same way.
    fillCircle(cr, cx + sx * 15 + 2, 84, 5, pal::kInk);
    fillCircle(cr, cx + sx * 15 + 3.5, 82, 1.8, pal::kWhite);
    fillEllipse(cr, cx + sx * 28, 100, 7, 4, rgb(255, 140, 150, 0.6));
  }
  cairo_set_line_width(cr, 4);
  cairo_arc(cr, cx, 98, 13, 0.2 * kPi, 0.8 * kPi);
  setColour(cr, pal::kInk);
  cairo_stroke(cr);
  // Hard hat.
  cairo_arc(cr, cx, 56, 30, kPi, 2 * kPi);
  // Closes the half circle with a straight edge at y = 56, which the brim then covers.
  cairo_close_path(cr);
  fillAndStroke(cr, pal::kLineYellow, rgb(190, 130, 20), 3);
  fillRoundedRect(cr, cx - 40, 52, 80, 9, 4, rgb(230, 170, 30));
  fillRect(cr, cx - 4, 27, 8, 26, rgb(255, 222, 100));
}

void scoreBg(const DrawContext& c) {
  // A corner radius of half the height makes the ends full half circles.
  fillRoundedRect(c.cr, 0, 0, c.width, c.height, c.height / 2, rgb(20, 24, 36, 0.78));
  cairo_set_line_width(c.cr, 2);
  // Inset by half the line width of 2, so the outline stays inside the image; the radius shrinks
  // by the same 1 to run parallel to the edge.
  roundedRectPath(c.cr, 1, 1, c.width - 2, c.height - 2, c.height / 2 - 1);
  setColour(c.cr, rgb(255, 255, 255, 0.35));
  cairo_stroke(c.cr);
}

void scoreCoin(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const Point m{c.width / 2, c.height / 2};
  fillCircle(cr, m.x, m.y, 19, pal::kGoldDark);
  // Shifted up and left on the darker disc, so the rim shows thicker at the lower right.
  fillCircle(cr, m.x - 1, m.y - 1, 16.5, pal::kGold);
  fillCircle(cr, m.x, m.y, 11, withAlpha(pal::kGoldDark, 0.45));
  fillCircle(cr, m.x, m.y, 10, pal::kGold);
  fillEllipse(cr, m.x - 6, m.y - 8, 5, 3, pal::kGoldLight);
}

ImageArt passLevel(int level) {
  return {"art/ui/busPassIndicators/busPassLevel" + std::to_string(level) + ".png", 132, 131, Sizing::Drawn,
          [level](const DrawContext& c) { busPass(c, level); }};
}

}  // namespace

std::vector<ImageArt> hudImages() {
  std::vector<ImageArt> images{
      {"art/ui/pauseBtnUp.png", 80, 80, Sizing::Natural, [](const DrawContext& c) { pauseButton(c, false); }},
      {"art/ui/pauseBtnDn.png", 80, 80, Sizing::Natural, [](const DrawContext& c) { pauseButton(c, true); }},
      countdown(4, "3", pal::kLineYellow),
      countdown(3, "2", pal::kLineYellow),
      countdown(2, "1", pal::kLineYellow),
      countdown(1, "GO!", rgb(120, 230, 90)),
      {"art/ui/busPassIndicators/bus.png", 423, 165, Sizing::Drawn, bus},
      {"art/ui/towtruck_sprite.png", 312, 133, Sizing::Drawn, towTruck},
      {"art/ui/speedometer/speedometer.png", 104, 104, Sizing::Drawn, speedometer},
      {"art/ui/speedometer/pointer.png", 27, 85, Sizing::Drawn, pointer},
      {"art/ui/rainGauge/raingauge.png", 103, 256, Sizing::Drawn, rainGauge},
      {"art/ui/rainGauge/rain_cloud.png", 96, 58, Sizing::Drawn, cloud},
      {"art/ui/mascot_base.png", 128, 128, Sizing::Drawn, mascot},
      {"art/ui/ui_score/score_bg.png", 206, 48, Sizing::Drawn, scoreBg},
      {"art/ui/ui_score/score_coin.png", 40, 40, Sizing::Natural, scoreCoin},
  };
  // Inclusive at both ends: six icons, from the grey empty pass to five red marks.
  for (int level = 0; level <= 5; ++level) images.push_back(passLevel(level));
  return images;
}

}  // namespace artgen

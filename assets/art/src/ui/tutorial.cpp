// The three tutorial pages, the pager dots and the continue arrow. Each page
// is a card: a numbered title, a scene built from the run's own art, and a
// few words. The card is centred on the content area when its page rests in
// view (the page image itself sits 20 units right of centre).

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "caption.hpp"
#include "style.hpp"
#include "ui/paragraph.hpp"
#include "ui/run_art.hpp"
#include "ui/ui_art.hpp"
#include "ui/ui_kit.hpp"

namespace artgen {
namespace {

namespace pal = palette;

constexpr double kCardLeft = 20;
constexpr double kCardWidth = 600;
constexpr double kCardTop = 14;
constexpr double kCardHeight = 836;
constexpr double kSceneTop = 150;
constexpr double kSceneHeight = 470;
constexpr double kSceneInset = 20;

constexpr std::string_view kVan = "art.player.Van_Sprite_Sheet_Small";

struct Page {
  int number;
  std::string title;
  std::string words;
  std::function<void(const DrawContext&)> scene;  // in the scene box's own units
};

// A finger's touch: a ring with a soft fill.
void touchRing(cairo_t* cr, Point at, double radius) {
  fillCircle(cr, at.x, at.y, radius + 8, rgb(255, 255, 255, 0.35));
  cairo_arc(cr, at.x, at.y, radius, 0, 2 * kPi);
  fillAndStroke(cr, rgb(255, 255, 255, 0.55), pal::kWhite, 5);
  fillCircle(cr, at.x, at.y, radius * 0.35, pal::kWhite);
  // A dark edge keeps the ring visible on sand as well as on asphalt.
  for (double r : {radius + 3.5, radius * 0.35 + 1.5}) {
    cairo_arc(cr, at.x, at.y, r, 0, 2 * kPi);
    cairo_set_line_width(cr, 2);
    setColour(cr, withAlpha(pal::kInk, 0.7));
    cairo_stroke(cr);
  }
}

// A fat arrow from one point to another, white with an ink rim.
void swipeArrow(cairo_t* cr, Point from, Point to, double width) {
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  const double len = std::hypot(to.x - from.x, to.y - from.y);
  const double head = width * 1.6;
  Saved s(cr);
  cairo_translate(cr, from.x, from.y);
  cairo_rotate(cr, a);
  polygonPath(cr, {{0, -width * 0.3},
                   {len - head, -width / 2},
                   {len - head, -width},
                   {len, 0},
                   {len - head, width},
                   {len - head, width / 2},
                   {0, width * 0.3}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillAndStroke(cr, pal::kWhite, pal::kInk, 5);
}

void coin(const DrawContext& c, Point at, double scale) {
  ui::runFrame(c, "art.obstacles.Coin_Sprite_Sheet", "coin_Gold", 1, {at, scale, 0});
}

// A phone in a hand-sized badge, rocking between two curved arrows.
void tiltBadge(cairo_t* cr, Point m) {
  fillCircle(cr, m.x + 3, m.y + 5, 78, withAlpha(pal::kInk, 0.4));
  cairo_arc(cr, m.x, m.y, 78, 0, 2 * kPi);
  fillAndStroke(cr, ui::kBlue.base, pal::kWhite, 5);
  for (double side : {-1.0, 1.0}) {
    Saved s(cr);
    cairo_translate(cr, m.x, m.y);
    cairo_rotate(cr, side * 0.35);
    fillRoundedRect(cr, -24, -44, 48, 88, 9, withAlpha(pal::kWhite, side < 0 ? 0.35 : 1.0));
    if (side > 0) {
      fillRoundedRect(cr, -19, -36, 38, 66, 4, pal::kGlass);
      fillCircle(cr, 0, 37, 3.5, pal::kSteel);
    }
  }
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double side : {-1.0, 1.0}) {
    const double a0 = -kPi / 2 + side * 0.55;
    const double a1 = -kPi / 2 + side * 1.15;
    if (side < 0) {
      cairo_arc_negative(cr, m.x, m.y, 62, a0, a1);
    } else {
      cairo_arc(cr, m.x, m.y, 62, a0, a1);
    }
    setColour(cr, pal::kLineYellow);
    cairo_stroke(cr);
    const Point tip{m.x + std::cos(a1) * 62, m.y + std::sin(a1) * 62};
    fillCircle(cr, tip.x, tip.y, 7, pal::kLineYellow);
  }
}

void steerScene(const DrawContext& c) {
  ui::runPicture(c, "art/backgrounds/desert/desertStraight.png", {{c.width / 2, c.height / 2}, 0.62, 0});
  for (int i = 0; i < 4; ++i) coin(c, {c.width / 2 + 62, 50 + i * 62.0}, 0.62);
  for (int i = 0; i < 2; ++i) coin(c, {c.width / 2 - 62, 60 + i * 62.0}, 0.62);
  const Point car{c.width / 2, c.height - 120};
  ui::runFrame(c, kVan, "Car_Static", 1, {car, 0.7, 0});
  swipeArrow(c.cr, {car.x - 50, car.y}, {car.x - 130, car.y}, 26);
  swipeArrow(c.cr, {car.x + 50, car.y}, {car.x + 130, car.y}, 26);
  tiltBadge(c.cr, {c.width - 90, 100});
}

// The corner tile with its striped turn zone; the car swipes right into the bend.
void turnScene(const DrawContext& c) {
  constexpr double kScale = 0.55;
  const Point tile{c.width / 2 - 40, c.height / 2 - 75};
  ui::runPicture(c, "art/backgrounds/desert/desertTurn.png", {tile, kScale, 0});
  ui::runPicture(c, "art/backgrounds/desert/desertStraight.png", {{tile.x, tile.y + 1024 * kScale}, kScale, 0});
  // Turn zone: the marker 200 below the tile centre, then stripes toward the car.
  const double origin = tile.y + 200 * kScale;
  ui::runPicture(c, "art/obstacles/start_end_graphic.png", {{tile.x, origin}, kScale, 0});
  for (int i = 0; i < 4; ++i) {
    ui::runPicture(c, "art/obstacles/turningzone_tile.png", {{tile.x, origin + (50 + 80 * i) * kScale}, kScale, 0});
  }
  const Point car{tile.x, origin + 210 * kScale};
  ui::runFrame(c, kVan, "Car_Static", 1, {car, kScale, 0});
  const Point finger{tile.x + 140, origin + 150 * kScale};
  swipeArrow(c.cr, {finger.x - 30, finger.y}, {finger.x + 110, finger.y}, 30);
  touchRing(c.cr, {finger.x - 40, finger.y}, 26);
}

// Left: a swipe down and the gauge it fills. Right: taps on a drain and a dumper.
void brakeScene(const DrawContext& c) {
  cairo_t* cr = c.cr;
  ui::runPicture(c, "art/backgrounds/desert/desertStraight.png", {{c.width * 0.42, c.height / 2}, 0.5, 0});
  const Point car{c.width * 0.42, c.height * 0.58};
  ui::runFrame(c, kVan, "Car_Stop", 9, {car, 0.62, 0});
  swipeArrow(cr, {car.x + 96, car.y - 110}, {car.x + 96, car.y + 40}, 28);
  touchRing(cr, {car.x + 96, car.y - 120}, 24);
  // The gauge with the water its brakes have raised.
  const Point gauge{66, c.height * 0.56};
  constexpr double kGaugeScale = 1.15;
  {
    Saved s(cr);
    cairo_translate(cr, gauge.x - 103 * kGaugeScale / 2, gauge.y - 256 * kGaugeScale / 2);
    cairo_scale(cr, kGaugeScale, kGaugeScale);
    fillRect(cr, 36.5, 246 - 125, 30, 125, withAlpha(pal::kWater, 0.9));
    fillRect(cr, 36.5, 246 - 125, 30, 6, withAlpha(pal::kWaterLight, 0.9));
  }
  ui::runPicture(c, "art/ui/rainGauge/raingauge.png", {gauge, kGaugeScale, 0});
  ui::runPicture(c, "art/ui/rainGauge/rain_cloud.png", {{gauge.x + 6, gauge.y - 190}, 1.1, 0});
  // Sand beside the road holds the drain and the dumper.
  const double right = c.width * 0.82;
  ui::runFrame(c, "art.obstacles.trash", "Trash_loop_V1", 1, {{right, c.height * 0.27}, 1.0, 0});
  touchRing(cr, {right + 30, c.height * 0.27 + 30}, 24);
  ui::runFrame(c, "art.obstacles.dumper@0_75", "dumper_v2", 1, {{right, c.height * 0.7}, 0.8, 0});
  touchRing(cr, {right + 40, c.height * 0.7 + 40}, 24);
}

void pageCard(const DrawContext& c, const Page& page) {
  cairo_t* cr = c.cr;
  const double x = kCardLeft;
  const double w = kCardWidth;
  const double mid = x + w / 2;
  fillRoundedRect(cr, x + 4, kCardTop + 8, w, kCardHeight, 30, withAlpha(pal::kInk, 0.5));
  roundedRectPath(cr, x, kCardTop, w, kCardHeight, 30);
  fillAndStroke(cr, pal::kSand, ui::kBlue.dark, 6);
  // Title ribbon with the page number.
  roundedRectPath(cr, x + 20, kCardTop + 20, w - 40, 100, 22);
  fillAndStroke(cr, ui::kBlue.base, ui::kBlue.dark, 4);
  fillRoundedRect(cr, x + 26, kCardTop + 26, w - 52, 40, 18, withAlpha(pal::kWhite, 0.18));
  const Point badge{x + 86, kCardTop + 70};
  cairo_arc(cr, badge.x, badge.y, 36, 0, 2 * kPi);
  fillAndStroke(cr, ui::kHeadingYellow, pal::kInk, 4);
  const TextStyle number{ui::kBlackFont, 50, pal::kInk, std::nullopt, 0};
  c.text.centred(cr, number, std::to_string(page.number), badge);
  const DrawContext titleBox{cr, c.text, w, 0};
  caption(titleBox, page.title, w - 210, 50, {mid + 36, kCardTop + 70}, pal::kWhite, ui::kBlue.dark);
  // The scene.
  const double sx = x + kSceneInset;
  const double sw = w - 2 * kSceneInset;
  {
    Saved s(cr);
    roundedRectPath(cr, sx, kSceneTop, sw, kSceneHeight, 20);
    cairo_clip(cr);
    cairo_translate(cr, sx, kSceneTop);
    page.scene(DrawContext{cr, c.text, sw, kSceneHeight});
  }
  roundedRectPath(cr, sx, kSceneTop, sw, kSceneHeight, 20);
  cairo_set_line_width(cr, 5);
  setColour(cr, ui::kBlue.dark);
  cairo_stroke(cr);
  const TextStyle body{ui::kBoldFont, 32, pal::kInk, std::nullopt, 0};
  // The words sit in the middle of the space under the scene.
  constexpr double kLine = 43;
  const double top = kSceneTop + kSceneHeight;
  const double room = kCardTop + kCardHeight - top;
  const double lines = static_cast<double>(ui::wrapWords(c, body, page.words, w - 50).size());
  ui::paragraph(c, body, page.words, {mid, top + (room - lines * kLine) / 2 + 8}, w - 50, kLine);
}

ImageArt tutorialPage(Page page) {
  const std::string path = "art/ui/tutorial" + std::to_string(page.number) + ".png";
  return {path, 679, 888, Sizing::Drawn, [page = std::move(page)](const DrawContext& c) { pageCard(c, page); }};
}

// "Carry on": a chunky green arrow pointing right.
void continueArrow(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const double h = c.height;
  auto shape = [&](double dx, double dy) {
    polygonPath(cr, {{6 + dx, h * 0.3 + dy},
                     {c.width * 0.52 + dx, h * 0.3 + dy},
                     {c.width * 0.52 + dx, 6 + dy},
                     {c.width - 6 + dx, h / 2 + dy},
                     {c.width * 0.52 + dx, h - 6 + dy},
                     {c.width * 0.52 + dx, h * 0.7 + dy},
                     {6 + dx, h * 0.7 + dy}});
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  shape(2, 4);
  setColour(cr, withAlpha(pal::kInk, 0.5));
  cairo_fill(cr);
  shape(0, 0);
  fillAndStroke(cr, ui::kGo.base, pal::kWhite, 5);
  Saved s(cr);
  shape(0, 0);
  cairo_clip(cr);
  fillRect(cr, 0, 0, c.width, h * 0.45, withAlpha(ui::kGo.light, 0.55));
}

// A pager dot: a hollow ring, or the same ring filled yellow.
void pagerDot(const DrawContext& c, bool selected) {
  cairo_t* cr = c.cr;
  const Point m{c.width / 2, c.height / 2};
  const double r = c.width / 2 - 4;
  fillCircle(cr, m.x + 1, m.y + 2, r + 1, withAlpha(pal::kInk, 0.45));
  cairo_arc(cr, m.x, m.y, r, 0, 2 * kPi);
  fillAndStroke(cr, selected ? ui::kHeadingYellow : rgb(20, 40, 80, 0.55), pal::kWhite, 3.5);
}

}  // namespace

std::vector<ImageArt> tutorialImages() {
  return {
      tutorialPage(
          {1, "TILT TO STEER", "Tilt your phone left and right to steer. Grab the coins on the road!", steerScene}),
      tutorialPage({2, "SWIPE TO TURN", "At a corner, swipe left or right while you are in the striped zone to turn.",
                    turnScene}),
      tutorialPage({3, "BRAKE AND CLEAN UP",
                    "Swipe down to brake, but each brake fills the rain gauge: fill it and the flood "
                    "comes! Tap blocked drains and dumpers for coins.",
                    brakeScene}),
      {"art/ui/tut_arrow.png", 100, 80, Sizing::Drawn, continueArrow},
      {"art/ui/radio_off.png", 32, 32, Sizing::Natural, [](const DrawContext& c) { pagerDot(c, false); }},
      {"art/ui/radio_on.png", 32, 32, Sizing::Natural, [](const DrawContext& c) { pagerDot(c, true); }},
  };
}

}  // namespace artgen

// The animated obstacles: the spinning coin, the trash-choked drain and the
// illegal dumper.

#include <algorithm>
#include <cmath>

#include "art.hpp"
#include "effects.hpp"
#include "style.hpp"

namespace artgen {
namespace {

namespace pal = palette;

// Runs from 0 on the first picture to 1 on the last, so index 2 of 5 gives 0.5. A single picture
// gives 0 instead of dividing by zero.
double progress(const FramePicture& p) { return p.count > 1 ? static_cast<double>(p.index) / (p.count - 1) : 0; }

// A gold coin seen from above with a raindrop struck on its face; `squeeze`
// narrows it as it spins (1 = face on).
void coin(cairo_t* cr, Point c, double rx, double ry, double squeeze, bool back) {
  // The floor keeps the edge-on coin visible: 40 * 0.18 is 7.2, which becomes 8.
  const double w = std::max(rx * squeeze, 8.0);
  fillEllipse(cr, c.x, c.y, w, ry, pal::kGoldDark);
  // The face sits 1 up, and 2 left once the coin turns, so the dark rim shows thicker below and to
  // the right.
  fillEllipse(cr, c.x - (squeeze < 1 ? 2 : 0), c.y - 1, w - 3, ry - 3, pal::kGold);
  // Nearly edge on, the ring and the emblem would not be readable, so a light strip replaces both.
  if (squeeze < 0.35) {
    fillRect(cr, c.x - 2, c.y - ry + 6, 4, 2 * ry - 12, pal::kGoldLight);
    return;
  }
  // The paler gold ellipse drawn next covers all but a thin band of this one, which leaves a ring.
  fillEllipse(cr, c.x, c.y, (w - 3) * 0.78, (ry - 3) * 0.78, withAlpha(pal::kGoldDark, 0.5));
  fillEllipse(cr, c.x, c.y, (w - 3) * 0.72, (ry - 3) * 0.72, pal::kGold);
  // Raindrop emblem.
  Saved s(cr);
  // The emblem is drawn about its own origin so that the horizontal scale narrows it in place
  // along with the coin.
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, squeeze, 1);
  const double h = ry * 0.5;
  cairo_move_to(cr, 0, -h);
  cairo_curve_to(cr, h * 0.25, -h * 0.4, h * 0.6, 0, h * 0.6, h * 0.3);
  // With y pointing down, the sweep from 0 to pi passes through the bottom. It starts at (0.6h,
  // 0.3h), just where the right-hand curve ends, and finishes where the left-hand one begins.
  cairo_arc(cr, 0, h * 0.3, h * 0.6, 0, kPi);
  cairo_curve_to(cr, -h * 0.6, 0, -h * 0.25, -h * 0.4, 0, -h);
  cairo_close_path(cr);
  setColour(cr, back ? pal::kGoldDark : withAlpha(pal::kGoldDark, 0.85));
  cairo_fill(cr);
  fillEllipse(cr, -h * 0.2, h * 0.2, h * 0.16, h * 0.24, pal::kGoldLight);
  // Glint.
  cairo_identity_matrix(cr);
}

// A set with any name other than coin_Gold is drawn as the collected animation.
void paintCoin(const DrawContext& c, const FramePicture& p) {
  cairo_t* cr = c.cr;
  if (p.set == "coin_Gold") {
    // Four steps of a spin. Pictures 1 and 3 have the same width, and the darker emblem on picture
    // 3 marks it as the back. The clamp below holds the last step for a higher index.
    const double squeeze[] = {1.0, 0.68, 0.18, 0.68};
    const Point mid{41, 39};
    coin(cr, mid, 40, 37, squeeze[std::clamp(p.index, 0, 3)], p.index == 3);
    if (p.index == 0) sparkle(cr, {mid.x - 18, mid.y - 18}, 9, withAlpha(pal::kWhite, 0.9));
    return;
  }
  // Collected: the coin flashes into a ring of sparkles that spreads and fades.
  const double t = progress(p);
  const Point mid{41, 37};
  // The coin is drawn only in the first half, shrinking as it goes: at t = 0.25 it has 0.85 of its
  // size.
  if (t < 0.5) {
    coin(cr, mid, 40 * (1 - t * 0.6), 37 * (1 - t * 0.6), 1, false);
    radialBlob(cr, mid.x, mid.y, 40, 37, withAlpha(pal::kWhite, 0.8 * (1 - t)));
  }
  // The ring thins from 6 to 1 while its radius grows from 12 to 36.
  cairo_set_line_width(cr, 5 * (1 - t) + 1);
  cairo_arc(cr, mid.x, mid.y, 12 + 24 * t, 0, 2 * kPi);
  setColour(cr, withAlpha(pal::kGoldLight, 1 - t * 0.8));
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    // Eight sparkles 45 degrees apart, turned by half a step so that none lies straight along an
    // axis. They travel from 14 to 36 out, ending on the ring.
    const double a = i * kPi / 4 + kPi / 8;
    const double d = 14 + 22 * t;
    sparkle(cr, {mid.x + std::cos(a) * d, mid.y + std::sin(a) * d}, 8 * (1 - t) + 3,
            withAlpha(i % 2 ? pal::kWhite : pal::kGoldLight, 1 - t * 0.7));
  }
}

// --- the trash-choked drain -------------------------------------------------

// The kerb grate, 40 x 91, at its top-left corner.
void grate(cairo_t* cr, Point at) {
  // The parts overlay one another, so the order counts: frame, dark opening, cross bars, then the
  // spine. The eighth bar starts 80.5 down and ends at 85, inside the opening, which ends at 88.
  fillRoundedRect(cr, at.x, at.y, 40, 91, 4, pal::kSteelDark);
  fillRoundedRect(cr, at.x + 3, at.y + 3, 34, 85, 3, rgb(30, 32, 38));
  for (int i = 0; i < 8; ++i) fillRect(cr, at.x + 5, at.y + 7 + i * 10.5, 30, 4.5, pal::kSteel);
  fillRect(cr, at.x + 18, at.y + 4, 4, 83, pal::kSteel);
}

// The grate sits at the same place relative to every frame's centre.
Point grateAt(const DrawContext& c) { return {c.width / 2 + 8.5 - 20, c.height / 2 - 1 - 45.5}; }

// In kHeap x and y are offsets from the grate's centre; by the time litter receives an item they
// are positions in the current drawing units. The angle is in radians.
struct Litter {
  double x, y, angle;
  int kind;  // 0 bottle, 1 can, 2 bag, 3 paper
};

// Moves, turns and then scales, so each shape is written about its own origin and a change of
// scale leaves its position alone.
void litter(cairo_t* cr, const Litter& l, double scale) {
  Saved s(cr);
  cairo_translate(cr, l.x, l.y);
  cairo_rotate(cr, l.angle);
  cairo_scale(cr, scale, scale);
  switch (l.kind) {
    case 0:
      fillRoundedRect(cr, -5, -14, 10, 24, 4, rgb(90, 170, 110, 0.95));
      fillRect(cr, -2.5, -20, 5, 7, rgb(70, 140, 90));
      fillRect(cr, -3, -6, 2, 12, withAlpha(pal::kWhite, 0.6));
      break;
    case 1:
      fillRoundedRect(cr, -6, -9, 12, 18, 3, rgb(220, 60, 60));
      fillRect(cr, -6, -3, 12, 5, pal::kWhite);
      break;
    case 2:
      fillEllipse(cr, 0, 0, 17, 13, rgb(50, 52, 60));
      fillEllipse(cr, -4, -4, 8, 5, rgb(100, 104, 116));
      fillPolygon(cr, {{10, -6}, {20, -12}, {18, -2}}, rgb(50, 52, 60));
      break;
    // Paper, and also whatever kind has no case of its own.
    default:
      fillPolygon(cr, {{-9, -7}, {8, -9}, {10, 7}, {-7, 9}}, rgb(238, 232, 214));
      strokeLine(cr, {-5, -3}, {5, -4}, 1.5, rgb(150, 150, 160));
      strokeLine(cr, {-5, 2}, {6, 1}, 1.5, rgb(150, 150, 160));
      break;
  }
}

// Painted in this order, so later items lie over earlier ones.
const Litter kHeap[] = {
    {-10, -30, 0.4, 2}, {12, -18, -0.3, 0}, {-8, 2, 1.2, 1},  {14, 16, 0.2, 2},
    {-12, 26, -0.6, 3}, {6, 36, 0.9, 0},    {2, -40, 1.8, 3}, {-2, 14, -1.1, 1},
};

// A body ellipse with a highlight up and to the left; opacity multiplies the alpha of both, so
// they fade together.
void pooledWater(cairo_t* cr, Point centre, double rx, double ry, double opacity) {
  fillEllipse(cr, centre.x, centre.y, rx, ry, withAlpha(pal::kWater, 0.75 * opacity));
  fillEllipse(cr, centre.x - rx * 0.2, centre.y - ry * 0.3, rx * 0.5, ry * 0.2,
              withAlpha(pal::kWaterLight, 0.6 * opacity));
}

// Both animations paint water, then grate, then litter, so the heap lies on top. A set not named
// Trash_loop_V1 is drawn as the draining one.
void paintTrash(const DrawContext& c, const FramePicture& p) {
  cairo_t* cr = c.cr;
  const Point g = grateAt(c);
  const Point centre{g.x + 20, g.y + 45.5};
  if (p.set == "Trash_loop_V1") {
    // Waiting: water backs up around a heap that bobs in a loop.
    const double phase = 2 * kPi * p.index / p.count;
    // The phase divides by count rather than count - 1, so the last picture stops one step short
    // of the first and the loop has no repeated frame.
    pooledWater(cr, centre, 44 + 2 * std::sin(phase), 56, 1);
    grate(cr, g);
    for (std::size_t i = 0; i < std::size(kHeap); ++i) {
      Litter l = kHeap[i];
      // Adding i to the phase puts the items out of step with one another. The tilt below runs at
      // twice the phase, so it also closes when the loop does.
      l.y += 2.5 * std::sin(phase + static_cast<double>(i));
      l.angle += 0.12 * std::sin(phase * 2 + static_cast<double>(i));
      litter(cr, {centre.x + l.x, centre.y + l.y, l.angle, l.kind}, 1);
    }
    return;
  }
  // Draining: the heap swirls into the grate and the water goes with it.
  const double t = static_cast<double>(p.index) / (p.count - 1);
  // The last picture shows the bare grate: water and heap are both skipped there.
  if (p.index < p.count - 1) pooledWater(cr, centre, 44 * (1 - t * 0.7), 54 * (1 - t * 0.5), 1 - t * 0.6);
  grate(cr, g);
  for (std::size_t i = 0; p.index < p.count - 1 && i < std::size(kHeap); ++i) {
    const Litter& l = kHeap[i];
    // Each offset becomes an angle and a distance, which makes the swirl simple. At t = 0.5 an
    // item has gone round by 1.5 radians, lies at half its distance and is drawn at 0.6 of its
    // size.
    const double a = std::atan2(l.y, l.x) + t * 3;
    const double d = std::hypot(l.x, l.y) * (1 - t);
    litter(cr, {centre.x + std::cos(a) * d, centre.y + std::sin(a) * d, l.angle + t * 4, l.kind}, 1 - t * 0.8);
  }
  if (p.index == p.count - 2) sparkle(cr, {centre.x + 10, centre.y - 30}, 10, withAlpha(pal::kWhite, 0.9));
}

// --- the illegal dumper -----------------------------------------------------

// Drawn at the art's own 235 x 219 and stored at three quarters.
constexpr double kDumperScale = 0.75;

// Here grow runs from 0, where the newest bag is absent, to 1, where it has fully landed.
void pile(cairo_t* cr, double grow) {
  // The dumped pile, bottom left; grows as bags land.
  fillEllipse(cr, 62, 178, 56, 34, withAlpha(pal::kShadow, 0.8));
  litter(cr, {40, 172, 0.3, 2}, 1.5);
  litter(cr, {78, 182, -0.5, 2}, 1.4);
  litter(cr, {56, 150, 0.9, 3}, 1.5);
  litter(cr, {28, 196, 1.4, 1}, 1.3);
  litter(cr, {96, 160, 0.2, 0}, 1.3);
  // The test also keeps a zero scale away from cairo, which would put the context into an error
  // state. At grow = 0.5 the bag sits at y 135 with scale 0.75, settling at y 130 with scale 1.5.
  if (grow > 0) litter(cr, {64, 130 + 10 * (1 - grow), -0.2, 2}, 1.5 * grow);
  // An old tyre and a broken chair leg.
  fillCircle(cr, 100, 196, 13, rgb(40, 40, 44));
  fillCircle(cr, 100, 196, 6, rgb(140, 126, 104));
  fillRect(cr, 20, 140, 30, 6, pal::kBark);
}

void pickup(cairo_t* cr) {
  // A rusty pickup seen from above, bed toward the pile.
  fillRoundedRect(cr, 166, 16, 66, 130, 12, withAlpha(pal::kShadow, 0.9));
  // Covers all of the shadow but a strip 4 wide at the right and 6 high at the bottom.
  fillRoundedRect(cr, 162, 10, 66, 130, 12, rgb(170, 96, 60));
  fillRoundedRect(cr, 168, 16, 54, 34, 8, pal::kGlass);
  fillRoundedRect(cr, 168, 54, 54, 26, 6, rgb(150, 80, 48));
  fillRoundedRect(cr, 166, 86, 58, 50, 4, rgb(110, 64, 40));
  for (int i = 0; i < 4; ++i) fillRect(cr, 170, 91 + i * 11, 50, 4, rgb(96, 54, 34));
}

// A figure in a hooded top, from above, one arm swinging a bag.
void dumperFigure(cairo_t* cr, Point at, double swing, bool caught) {
  Saved s(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_scale(cr, 1.45, 1.45);
  // The translation already holds the position, so at is zeroed; otherwise the offsets below would
  // apply it a second time.
  at = {0, 0};
  const Colour hood = caught ? rgb(120, 120, 130) : rgb(96, 70, 150);
  fillEllipse(cr, at.x + 4, at.y + 6, 26, 20, pal::kShadow);
  fillEllipse(cr, at.x, at.y, 26, 18, hood);
  fillCircle(cr, at.x, at.y - 2, 12, caught ? rgb(150, 150, 158) : rgb(70, 50, 110));
  fillCircle(cr, at.x, at.y + 1, 7, rgb(232, 184, 140));
  // The swinging arm and its bag.
  const double a = kPi + swing;
  // A swing of 0 points the arm straight left, toward the pile. As y grows downward, a positive
  // swing lifts the hand.
  const Point hand{at.x + std::cos(a) * 34, at.y + std::sin(a) * 34};
  strokeLine(cr, {at.x - 10, at.y}, hand, 9, hood);
  if (!caught) litter(cr, {hand.x - 8, hand.y, swing, 2}, 1.3);
  // Being caught replaces the bag with two raised arms.
  if (caught) {
    strokeLine(cr, {at.x + 10, at.y}, {at.x + 22, at.y - 30}, 9, hood);
    strokeLine(cr, {at.x - 10, at.y}, {at.x - 22, at.y - 30}, 9, hood);
  }
}

void cameraTag(cairo_t* cr, Point at) {
  fillRoundedRect(cr, at.x - 20, at.y - 14, 40, 28, 6, pal::kInk);
  fillCircle(cr, at.x, at.y + 1, 9, pal::kSteel);
  fillCircle(cr, at.x, at.y + 1, 5, pal::kGlass);
  fillRect(cr, at.x - 14, at.y - 19, 10, 6, pal::kInk);
  fillCircle(cr, at.x + 13, at.y - 7, 3, pal::kRed);
}

// In the set dumper_v2 the index is a moment in a loop; in other sets it selects a scene: 0 the
// flash, 1 the figure caught, 2 the pile left behind.
void paintDumper(const DrawContext& c, const FramePicture& p) {
  cairo_t* cr = c.cr;
  Saved s(cr);
  // Lets all coordinates below stay in the 235 x 219 units of the art.
  cairo_scale(cr, kDumperScale, kDumperScale);
  if (p.set == "dumper_v2") {
    // One toss per loop: wind up, swing, the bag lands on the pile.
    const double t = static_cast<double>(p.index) / p.count;
    // One full sine per loop: the arm is highest at t = 0.25 and lowest at 0.75, 1.1 radians
    // either way.
    const double swing = std::sin(t * 2 * kPi) * 1.1;
    pickup(cr);
    // The new bag starts to appear after t = 0.6 and is full size from 0.85, as 0.25 * 4 is 1.
    pile(cr, t > 0.6 ? std::min(1.0, (t - 0.6) * 4) : 0);
    dumperFigure(cr, {118, 116}, swing, false);
    return;
  }
  if (p.index == 2) {
    // Left behind after the report: the pile, tagged by the camera.
    pile(cr, 1);
    cameraTag(cr, {60, 108});
    return;
  }
  pickup(cr);
  pile(cr, 1);
  dumperFigure(cr, {118, 116}, 0, p.index == 1);
  // One number sets both the glow's opacity and the sparkle's size, 60 at first and 27 afterwards.
  // Both are painted last, over the scene.
  const double flash = p.index == 0 ? 1.0 : 0.45;
  radialBlob(cr, 118, 110, 150, 140, withAlpha(pal::kWhite, flash));
  sparkle(cr, {118, 110}, 60 * flash, withAlpha(pal::kWhite, 0.9));
}

// --- rain gauge -------------------------------------------------------------

void teardrop(cairo_t* cr, Point tip, double length, double width, Colour col) {
  // Two mirrored curves meet at the tip and at the bottom. Half the width is where control points
  // sit, so the drop itself comes out narrower than width.
  cairo_move_to(cr, tip.x, tip.y);
  cairo_curve_to(cr, tip.x + width * 0.2, tip.y + length * 0.4, tip.x + width / 2, tip.y + length * 0.6, tip.x,
                 tip.y + length);
  cairo_curve_to(cr, tip.x - width / 2, tip.y + length * 0.6, tip.x - width * 0.2, tip.y + length * 0.4, tip.x, tip.y);
  cairo_close_path(cr);
  setColour(cr, col);
  cairo_fill(cr);
}

void paintDrops(const DrawContext& c, const FramePicture& p) {
  // Drops fall through the tube's mouth (frame x 24..54) in a 10-frame loop.
  const double phase = static_cast<double>(p.index) / p.count;
  const double lanes[] = {30, 46, 38, 26, 50};
  for (int i = 0; i < 5; ++i) {
    // The five drops are a fifth of a loop apart, and fmod returns each to the top: 0.7 + 0.4
    // becomes 0.1. In a 10-frame loop a drop falls 10.4 per frame.
    const double t = std::fmod(phase + i / 5.0, 1.0);
    const double y = 22 + t * 104;
    teardrop(c.cr, {lanes[i], y}, 14, 8, withAlpha(pal::kWaterDeep, 0.9));
    fillEllipse(c.cr, lanes[i] - 1, y + 9, 1.2, 2.2, withAlpha(pal::kWhite, 0.8));
  }
}

void paintSplash(const DrawContext& c, const FramePicture& p) {
  const double t = static_cast<double>(p.index) / p.count;
  cairo_t* cr = c.cr;
  cairo_set_line_width(cr, 1.5);
  // The ring widens from 4 x 1.2 toward 16 x 3.5 while it fades.
  ellipsePath(cr, 17, 5.5, 4 + 12 * t, 1.2 + 2.3 * t);
  setColour(cr, withAlpha(pal::kFoam, 1 - t * 0.8));
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    const double x = 17 + (i - 1) * (4 + 6 * t);
    // Half a sine lifts the droplets and brings them back down. The middle one peaks 3.9 up, the
    // outer two 2.4.
    const double y = 5 - 3 * std::sin(t * kPi) * (i == 1 ? 1.3 : 0.8);
    fillCircle(cr, x, y, 1.3, withAlpha(pal::kFoam, 1 - t));
  }
}

}  // namespace

// Pairs each sheet name with its painter, which then tells the sheet's animations apart by set
// name.
std::vector<SheetArt> obstacleSheets() {
  return {
      {"art.obstacles.Coin_Sprite_Sheet", paintCoin},
      {"art.obstacles.trash", paintTrash},
      {"art.obstacles.dumper@0_75", paintDumper},
  };
}

std::vector<SheetArt> rainGaugeSheets() {
  return {
      {"art.ui.rainGauge.waterdrops.waterdrops", paintDrops},
      {"art.ui.rainGauge.waterdrop_splashes.waterdropSplashes", paintSplash},
  };
}

}  // namespace artgen

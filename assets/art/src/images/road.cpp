// Road tiles and the start line. A tile is 1024 square with a 400-wide road
// centred on each open side, so rotated copies join without seams.

#include <cmath>

#include "art.hpp"
#include "style.hpp"

namespace artgen {
namespace {

namespace pal = palette;

constexpr double kTile = 1024;
constexpr double kRoadLeft = 312;  // road spans tile-local -200..+200
constexpr double kRoadRight = 712;
constexpr double kShoulder = 10;
constexpr double kEdgeInset = 16;  // white edge line from here...
constexpr double kEdgeWidth = 8;   // ...this wide
constexpr double kDash = 64;       // centre dashes 64 long every 128, half a gap at each tile side
constexpr double kDashPeriod = 128;
constexpr double kCentreWidth = 8;

// A road piece filled at an inset from its edges (0 = its full width).
using Piece = void (*)(cairo_t*, double inset);

void straightPiece(cairo_t* cr, double inset) {
  cairo_rectangle(cr, kRoadLeft + inset, -1, kRoadRight - kRoadLeft - 2 * inset, kTile + 2);
}

// A corner is driven straight to the tile's centre, where the world turns a
// quarter and the car leaves straight on: the asphalt runs on from each open
// side up to the guard rails that stand where the barriers do, 350 past the
// centre on the two closed sides.
constexpr double kRail = kTile / 2 - 350;

void southArm(cairo_t* cr, double inset) {
  cairo_rectangle(cr, kRoadLeft + inset, kRail + inset, kRoadRight - kRoadLeft - 2 * inset, kTile + 1 - kRail - inset);
}

void eastArm(cairo_t* cr, double inset) {
  cairo_rectangle(cr, kRail + inset, kRoadLeft + inset, kTile + 1 - kRail - inset, kRoadRight - kRoadLeft - 2 * inset);
}

// The square where both arms meet, out to both rails.
void junction(cairo_t* cr, double inset) {
  cairo_rectangle(cr, kRail + inset, kRail + inset, kRoadRight - kRail - 2 * inset, kRoadRight - kRail - 2 * inset);
}

// Pieces are laid in layers so edge lines follow the outline of their union
// and vanish where pieces meet.
void layRoad(cairo_t* cr, std::initializer_list<Piece> pieces) {
  const std::pair<double, Colour> layers[] = {
      {-kShoulder, pal::kShoulder},
      {0, pal::kAsphalt},
      {kEdgeInset, pal::kLineWhite},
      {kEdgeInset + kEdgeWidth, pal::kAsphalt},
  };
  for (const auto& [inset, colour] : layers) {
    for (Piece p : pieces) p(cr, inset);
    setColour(cr, colour);
    cairo_fill(cr);
  }
}

// Dashes along the tile from `offset` units before its top, cut to [0, limit).
void straightDashes(cairo_t* cr, double offset, double limit) {
  for (double y = (kDashPeriod - kDash) / 2 - offset; y < limit; y += kDashPeriod) {
    const double a = std::max(y, 0.0);
    const double b = std::min(y + kDash, limit);
    if (b > a) fillRect(cr, kTile / 2 - kCentreWidth / 2, a, kCentreWidth, b - a, pal::kLineYellow);
  }
}

// The south arm's centre dashes and swipe chevrons; drawn again mirrored in the
// diagonal they make the east arm's, so on either arm the chevrons point across
// to the other one, the way the corner turns for a car coming in on it.
void armMarkings(cairo_t* cr) {
  const double mid = kTile / 2;
  for (double y = mid; y < mid + 200; y += kDashPeriod) {
    fillRect(cr, mid - kCentreWidth / 2, y, kCentreWidth, std::min(kDash, mid + 200 - y), pal::kLineYellow);
  }
  // Two rows under the first two stripes of the turn zone, which always show.
  cairo_set_line_width(cr, 14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  setColour(cr, pal::kLineWhite);
  for (double row : {250.0, 330.0}) {
    for (double across : {-100.0, 0.0, 100.0}) {
      const double x = mid + across;
      const double y = mid + row;
      cairo_move_to(cr, x - 22, y - 26);
      cairo_line_to(cr, x + 22, y);
      cairo_line_to(cr, x - 22, y + 26);
      cairo_stroke(cr);
    }
  }
}

void cornerMarkings(cairo_t* cr) {
  armMarkings(cr);
  Saved s(cr);
  cairo_matrix_t diagonal;
  cairo_matrix_init(&diagonal, 0, 1, 1, 0, 0, 0);
  cairo_transform(cr, &diagonal);
  armMarkings(cr);
}

// A guard rail along a barrier's line, from `a` to `b`: posts, a steel beam and
// its red reflector strip.
void guardRail(cairo_t* cr, Point a, Point b) {
  const double w = 14;
  const bool across = a.y == b.y;
  // Drawn across the line's x axis, then turned onto it.
  Saved s(cr);
  cairo_translate(cr, a.x, a.y);
  if (!across) cairo_rotate(cr, kPi / 2);
  const double len = across ? b.x - a.x : b.y - a.y;
  fillRect(cr, 5, -w / 2 + 6, len, w, pal::kShadow);
  for (double t = 0; t <= len - 10; t += 48) fillRect(cr, t, -w / 2 - 3, 10, w + 6, pal::kSteelDark);
  fillRect(cr, 0, -w / 2, len, w, pal::kSteel);
  fillRect(cr, 0, -w / 2 + 1, len, 3, withAlpha(pal::kWhite, 0.6));
  fillRect(cr, 0, -2, len, 5, pal::kRed);
}

// Rails across the run-on past the centre, the way on and the wrong way.
void cornerRails(cairo_t* cr) {
  guardRail(cr, {kRail - 7, kRail}, {kRoadRight, kRail});
  guardRail(cr, {kRail, kRail - 7}, {kRail, kRoadRight});
}

// Dark rain patches on the asphalt, kept clear of the tile's sides.
void wetPatches(cairo_t* cr, unsigned seed, std::initializer_list<Piece> pieces) {
  Saved s(cr);
  for (Piece p : pieces) p(cr, kEdgeInset + kEdgeWidth + 6);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
  Scatter rnd(seed);
  for (int i = 0; i < 14; ++i) {
    const double x = rnd.range(120, 904);
    const double y = rnd.range(60, 964);
    fillEllipse(cr, x, y, rnd.range(26, 70), rnd.range(14, 34), withAlpha(pal::kAsphaltWet, 0.5));
    fillEllipse(cr, x + 6, y - 4, rnd.range(8, 18), rnd.range(3, 6), withAlpha(pal::kGlassShine, 0.35));
  }
}

void sand(const DrawContext& c) { fillRect(c.cr, 0, 0, c.width, c.height, pal::kSand); }

void desertStraight(const DrawContext& c) {
  sand(c);
  layRoad(c.cr, {straightPiece});
  wetPatches(c.cr, 11, {straightPiece});
  straightDashes(c.cr, 0, kTile);
}

void cornerRoad(cairo_t* cr, std::initializer_list<Piece> pieces, unsigned seed) {
  layRoad(cr, pieces);
  wetPatches(cr, seed, pieces);
  cornerMarkings(cr);
}

void desertTurn(const DrawContext& c) {
  sand(c);
  cornerRoad(c.cr, {southArm, eastArm, junction}, 23);
  cornerRails(c.cr);
}

// Flood water across the straight-on arm, north of a barricade.
void floodedArm(cairo_t* cr) {
  const double top = 20;
  const double bottom = 100;
  cairo_new_path(cr);
  cairo_move_to(cr, 250, (top + bottom) / 2);
  cairo_curve_to(cr, 250, top - 10, 420, top + 10, 512, top);
  cairo_curve_to(cr, 640, top - 12, 790, top, 780, (top + bottom) / 2);
  cairo_curve_to(cr, 790, bottom + 10, 620, bottom, 512, bottom + 6);
  cairo_curve_to(cr, 400, bottom + 12, 250, bottom + 10, 250, (top + bottom) / 2);
  cairo_close_path(cr);
  cairo_path_t* pool = cairo_copy_path(cr);
  setColour(cr, pal::kMud);
  cairo_set_line_width(cr, 14);
  cairo_stroke_preserve(cr);
  setColour(cr, pal::kWater);
  cairo_fill(cr);
  {
    Saved s(cr);
    cairo_append_path(cr, pool);
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
      const double y = top + 18 + i * 24;
      strokeLine(cr, {300 + (i % 2) * 40.0, y}, {460 + (i % 2) * 40.0, y}, 4, withAlpha(pal::kWaterLight, 0.7));
      strokeLine(cr, {560 - (i % 2) * 40.0, y + 10}, {720 - (i % 2) * 40.0, y + 10}, 4,
                 withAlpha(pal::kWaterLight, 0.7));
    }
  }
  cairo_path_destroy(pool);
}

void barricade(cairo_t* cr, double y) {
  const double left = kRoadLeft + 8;
  const double right = kRoadRight - 8;
  fillRect(cr, left + 6, y + 8, right - left, 26, pal::kShadow);
  fillRect(cr, left, y, right - left, 26, pal::kWhite);
  // Red blocks placed symmetrically about the middle.
  const double block = 30;
  for (double x = kTile / 2 - block / 2; x > left - block; x -= 2 * block) {
    fillRect(cr, std::max(x, left), y, std::min(block, x + block - left), 26, pal::kRed);
    const double mirror = kTile - x - block;
    fillRect(cr, mirror, y, std::min(block, right - mirror), 26, pal::kRed);
  }
  for (double x : {left, right - 18}) {
    fillRect(cr, x, y - 8, 18, 42, pal::kSteelDark);
    fillCircle(cr, x + 9, y + 13, 6, pal::kWarning);
  }
}

// The same corner, its road on north past the rail into flood water.
void desertDeadEnd(const DrawContext& c) {
  sand(c);
  cornerRoad(c.cr, {straightPiece, southArm, eastArm, junction}, 37);
  floodedArm(c.cr);
  barricade(c.cr, kRail - 46);
  cornerRails(c.cr);
}

// The start line's top 176 units lie over the start tile; the rest hangs over
// bare background, where the road stops.
void startLine(const DrawContext& c) {
  sand(c);
  cairo_t* cr = c.cr;
  {
    Saved s(cr);
    cairo_rectangle(cr, 0, 0, c.width, c.height - 24);
    cairo_clip(cr);
    layRoad(cr, {straightPiece});
  }
  // Keep the start tile's dash running on where the image's top crosses it.
  straightDashes(cr, 848, 40);
  // Chequered band across the road, square count even so it reads the same rotated.
  const double sq = 25;
  const double band = 100;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 16; ++col) {
      const bool dark = (row + col) % 2 == 0;
      fillRect(cr, kRoadLeft + col * sq, band + row * sq, sq, sq, dark ? pal::kInk : pal::kWhite);
    }
  }
  // The road's end: a kerb closing it off.
  fillRect(cr, kRoadLeft - kShoulder, c.height - 36, kRoadRight - kRoadLeft + 2 * kShoulder, 12, pal::kLineWhite);
}

}  // namespace

std::vector<ImageArt> roadImages() {
  return {
      {"art/backgrounds/desert/desertStraight.png", 1024, 1024, Sizing::Drawn, desertStraight},
      {"art/backgrounds/desert/desertTurn.png", 1024, 1024, Sizing::Drawn, desertTurn},
      {"art/backgrounds/desert/desertDeadEnd_2.png", 1024, 1024, Sizing::Drawn, desertDeadEnd},
      {"art/backgrounds/desert/startLine.png", 1024, 328, Sizing::Drawn, startLine},
  };
}

}  // namespace artgen

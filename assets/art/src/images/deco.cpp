// Roadside decorations, seen from above. Billboards face the road and carry
// pictures rather than words, since they turn with the road.

#include <cmath>

#include "art.hpp"
#include "effects.hpp"
#include "style.hpp"

namespace artgen {
namespace {

namespace pal = palette;

using Face = void (*)(cairo_t*, double w, double h);

// A framed board on two legs; the face is drawn in its own units.
void billboard(const DrawContext& c, Face face, Colour backdrop) {
  // The face sees its own origin and size: the margin of 8 and the frame of 7 take 15 from each
  // side, so a 143x315 board leaves the face 113x285.
  cairo_t* cr = c.cr;
  const double m = 8;
  fillRoundedRect(cr, m + 4, m + 6, c.width - 2 * m, c.height - 2 * m, 8, pal::kShadow);
  fillRoundedRect(cr, m, m, c.width - 2 * m, c.height - 2 * m, 8, rgb(60, 62, 72));
  const double fx = m + 7;
  const double fy = m + 7;
  const double fw = c.width - 2 * fx;
  const double fh = c.height - 2 * fy;
  // Clip and translation last until this scope ends. The faces depend on the clip, because several
  // of them paint past their lower edge.
  Saved s(cr);
  roundedRectPath(cr, fx, fy, fw, fh, 4);
  cairo_clip(cr);
  fillRect(cr, fx, fy, fw, fh, backdrop);
  cairo_translate(cr, fx, fy);
  face(cr, fw, fh);
}

// Two full sine periods across w, since x / w * 4 * kPi runs from 0 to 4 pi. The body is filled
// 400 below the line, past the bottom of the boards, so the caller's clip has to trim it.
void wave(cairo_t* cr, double y, double w, double amp, Colour col) {
  cairo_move_to(cr, 0, y);
  for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, y + std::sin(x / w * 4 * kPi) * amp);
  cairo_line_to(cr, w, y + 400);
  cairo_line_to(cr, 0, y + 400);
  cairo_close_path(cr);
  setColour(cr, col);
  cairo_fill(cr);
}

void carIcon(cairo_t* cr, Point at, double s, Colour col) {
  fillRoundedRect(cr, at.x - 22 * s, at.y - 10 * s, 44 * s, 16 * s, 5 * s, col);
  fillRoundedRect(cr, at.x - 13 * s, at.y - 20 * s, 26 * s, 12 * s, 5 * s, col);
  fillCircle(cr, at.x - 13 * s, at.y + 7 * s, 6 * s, pal::kInk);
  fillCircle(cr, at.x + 13 * s, at.y + 7 * s, 6 * s, pal::kInk);
}

void floodFace(cairo_t* cr, double w, double h) {
  // The sky stops at the mean water line. Wave troughs dip up to 8 below it, and there the board's
  // backdrop, the same blue, shows through.
  fillRect(cr, 0, 0, w, h * 0.55, rgb(120, 190, 230));
  // The car comes before the waves so that the water covers the bottom of its wheels: with h = 285
  // they reach 163, below the water line at 157.
  carIcon(cr, {w / 2, h * 0.5}, 1.6, pal::kRed);
  wave(cr, h * 0.55, w, 8, pal::kWater);
  wave(cr, h * 0.7, w, 6, pal::kWaterDeep);
  // A big "no" ring over the drowned car.
  cairo_set_line_width(cr, 9);
  cairo_arc(cr, w / 2, h * 0.5, w * 0.38, 0, 2 * kPi);
  setColour(cr, pal::kRed);
  cairo_stroke(cr);
  // Each end is 0.27 * w away on both axes, so 0.27 * 1.414 = 0.38 of w from the centre, which is
  // the ring's radius.
  strokeLine(cr, {w / 2 - w * 0.27, h * 0.5 - w * 0.27}, {w / 2 + w * 0.27, h * 0.5 + w * 0.27}, 9, pal::kRed);
}

void hotdogFace(cairo_t* cr, double w, double h) {
  fillRect(cr, 0, 0, w, h, rgb(255, 214, 60));
  for (int i = 0; i < 6; ++i) fillRect(cr, 0, i * h / 6, w, h / 12, rgb(255, 190, 40));
  Saved s(cr);
  cairo_translate(cr, w / 2, h / 2);
  // About -69 degrees, so the sausage stands almost upright; that is why its length is taken from
  // h and not from w.
  cairo_rotate(cr, -kPi / 2.6);
  fillRoundedRect(cr, -h * 0.34, -22, h * 0.68, 44, 22, rgb(226, 160, 82));  // bun
  fillRoundedRect(cr, -h * 0.38, -11, h * 0.76, 22, 11, rgb(176, 64, 44));   // sausage
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, -h * 0.28, 0);
  // Each step of 12 adds a point on one side of the axis. For negative x an odd step leaves -1,
  // which counts as true just like 1.
  for (double x = -h * 0.28; x < h * 0.28; x += 12) cairo_line_to(cr, x + 6, (static_cast<int>(x / 12) % 2) ? -6 : 6);
  setColour(cr, rgb(250, 220, 40));
  cairo_stroke(cr);
}

void croonerFace(cairo_t* cr, double w, double h) {
  fillRect(cr, 0, 0, w, h, rgb(60, 30, 90));
  radialBlob(cr, w / 2, h * 0.45, w * 0.7, h * 0.35, rgb(255, 210, 120, 0.7));
  // A singer's silhouette with a microphone, and notes.
  const Colour suit = rgb(30, 20, 40);
  fillCircle(cr, w / 2, h * 0.32, w * 0.16, rgb(236, 190, 150));
  fillEllipse(cr, w / 2, h * 0.26, w * 0.18, w * 0.08, suit);  // slick hair
  fillRoundedRect(cr, w * 0.22, h * 0.42, w * 0.56, h * 0.45, 20, suit);
  fillPolygon(cr, {{w / 2 - 8, h * 0.42}, {w / 2 + 8, h * 0.42}, {w / 2, h * 0.52}}, pal::kWhite);
  strokeLine(cr, {w / 2, h * 0.55}, {w / 2, h * 0.44}, 4, pal::kSteel);
  fillCircle(cr, w / 2, h * 0.43, 7, pal::kSteelDark);
  for (int i = 0; i < 3; ++i) {
    const Point n{w * (0.2 + i * 0.3), h * (0.12 + (i % 2) * 0.05)};
    fillEllipse(cr, n.x, n.y, 7, 5, pal::kGoldLight);
    strokeLine(cr, {n.x + 6, n.y}, {n.x + 6, n.y - 22}, 3, pal::kGoldLight);
  }
}

void slotsFace(cairo_t* cr, double w, double h) {
  fillRect(cr, 0, 0, w, h, rgb(180, 30, 60));
  for (int i = 0; i < 3; ++i) {
    const double y = h * 0.12 + i * h * 0.27;
    fillRoundedRect(cr, w * 0.14, y, w * 0.72, h * 0.22, 10, pal::kWhite);
    const Point m{w / 2, y + h * 0.11};
    switch (i) {
      case 0:  // cherries
        fillCircle(cr, m.x - 12, m.y + 10, 12, pal::kRed);
        fillCircle(cr, m.x + 12, m.y + 14, 12, pal::kRed);
        strokeLine(cr, {m.x - 10, m.y}, {m.x + 2, m.y - 24}, 3, pal::kLeafDark);
        strokeLine(cr, {m.x + 10, m.y + 4}, {m.x + 2, m.y - 24}, 3, pal::kLeafDark);
        break;
      case 1:  // bell
        fillPolygon(cr, {{m.x - 24, m.y + 18}, {m.x - 16, m.y - 12}, {m.x + 16, m.y - 12}, {m.x + 24, m.y + 18}},
                    pal::kGold);
        fillCircle(cr, m.x, m.y - 14, 12, pal::kGold);
        fillCircle(cr, m.x, m.y + 22, 6, pal::kGoldDark);
        break;
      default:  // star
        sparkle(cr, m, 30, pal::kGold);
        sparkle(cr, m, 16, pal::kGoldLight);
        break;
    }
  }
}

void welcomeFace(cairo_t* cr, double w, double h) {
  fillRect(cr, 0, 0, w, h, rgb(120, 200, 240));
  fillCircle(cr, w / 2, h * 0.3, w * 0.25, rgb(255, 210, 60));
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    strokeLine(cr, {w / 2 + std::cos(a) * w * 0.3, h * 0.3 + std::sin(a) * w * 0.3},
               {w / 2 + std::cos(a) * w * 0.42, h * 0.3 + std::sin(a) * w * 0.42}, 5, rgb(255, 210, 60));
  }
  const double heights[] = {0.16, 0.26, 0.2, 0.32, 0.18};
  for (int i = 0; i < 5; ++i) {
    const double bw = w / 5;
    // Each building is filled a whole h downward from its roof, and the sand strip painted after
    // the loop hides its foot.
    fillRect(cr, i * bw, h * (0.86 - heights[i]), bw - 3, h, rgb(200, 140, 90));
    // On the lowest building (0.16) the third window starts at 0.74 * 285 + 44 = 255, below the
    // ground line at 245, and the sand covers it.
    for (int k = 0; k < 3; ++k) fillRect(cr, i * bw + 6, h * (0.9 - heights[i]) + k * 22, 8, 10, pal::kGoldLight);
  }
  fillRect(cr, 0, h * 0.86, w, h * 0.14, pal::kSand);
}

void pyramidFace(cairo_t* cr, double w, double h) {
  fillRect(cr, 0, 0, w, h, rgb(20, 24, 60));
  // The remainders scatter the stars without a generator: star 4 has x = 148, which wraps to 35 on
  // a face 113 wide. Heights wrap within the upper half.
  for (int i = 0; i < 14; ++i) fillCircle(cr, std::fmod(i * 37.0, w), std::fmod(i * 53.0, h * 0.5), 1.6, pal::kWhite);
  fillPolygon(cr, {{w / 2, h * 0.1}, {w / 2 + 6, h * 0.42}, {w / 2 - 6, h * 0.42}}, rgb(255, 255, 220, 0.7));
  // Covers the whole pyramid in the dark tone before the right half gets the lighter one. Its tip
  // at 0.4 * h overlaps the beam, which ends at 0.42 * h, so no gap shows.
  fillPolygon(cr, {{w / 2, h * 0.4}, {w * 0.98, h * 0.85}, {w * 0.02, h * 0.85}}, rgb(40, 40, 48));
  fillPolygon(cr, {{w / 2, h * 0.4}, {w * 0.98, h * 0.85}, {w / 2, h * 0.85}}, rgb(70, 70, 84));
  fillRect(cr, 0, h * 0.85, w, h * 0.15, pal::kSandShade);
}

void watchoutFace(cairo_t* cr, double w, double h) {
  fillRect(cr, 0, 0, w, h, rgb(250, 210, 40));
  const double cy = h * 0.45;
  fillPolygon(cr, {{w / 2, cy - w * 0.42}, {w * 0.92, cy + w * 0.32}, {w * 0.08, cy + w * 0.32}}, pal::kInk);
  fillPolygon(cr, {{w / 2, cy - w * 0.3}, {w * 0.8, cy + w * 0.25}, {w * 0.2, cy + w * 0.25}}, rgb(250, 210, 40));
  // The order matters from here: the water fills everything below its line, the next rectangle
  // cuts it off just under the triangle's base, and the stripes go on top of that.
  wave(cr, cy + w * 0.08, w, 4, pal::kWater);
  fillRect(cr, 0, cy + w * 0.36, w, h, rgb(250, 210, 40));
  for (int i = 0; i < 6; ++i) {
    Saved s(cr);
    // Stripes repeat every w / 3 and slant by w / 6. The ones that land beyond either side are
    // clipped away.
    cairo_translate(cr, i * w / 3 - w / 3, h * 0.86);
    fillPolygon(cr, {{0, 0}, {w / 6, 0}, {w / 3, h * 0.14}, {w / 6, h * 0.14}}, pal::kInk);
  }
}

void vegasFace(cairo_t* cr, double w, double h) {
  fillRect(cr, 0, 0, w, h, rgb(30, 10, 50));
  const double heights[] = {0.4, 0.6, 0.5, 0.75, 0.45, 0.55};
  for (int i = 0; i < 6; ++i) {
    // A window is bw - 20 wide, so the face must be wider than 120. Here 212 - 30 = 182 gives bw =
    // 30.3 and windows of 10.3; a face 113 wide would give a negative width.
    const double bw = w / 6;
    fillRect(cr, i * bw + 2, h * (1 - heights[i]), bw - 4, h, rgb(70 + i * 12, 40, 110));
    for (double y = h * (1 - heights[i]) + 10; y < h - 10; y += 18)
      fillRect(cr, i * bw + 10, y, bw - 20, 7, pal::kGoldLight);
  }
  sparkle(cr, {w / 2, h * 0.16}, w * 0.2, rgb(255, 80, 180));
  sparkle(cr, {w / 2, h * 0.16}, w * 0.1, pal::kWhite);
  sparkle(cr, {w * 0.2, h * 0.1}, 12, pal::kGoldLight);
  sparkle(cr, {w * 0.8, h * 0.12}, 14, pal::kGoldLight);
}

ImageArt board(const char* name, int w, int h, Face face, Colour backdrop) {
  return {std::string("art/deco/") + name, w, h, Sizing::Drawn,
          [face, backdrop](const DrawContext& c) { billboard(c, face, backdrop); }};
}

// Roof of a flat-topped building with its parapet, units and vents.
void roof(const DrawContext& c, Colour wall, Colour top, bool bricks) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  fillRect(cr, 0, 0, w, h, withAlpha(pal::kShadow, 0.6));
  // Ends 10 short of the right and lower edges, where the shadow filled just before stays visible.
  fillRect(cr, 4, 4, w - 14, h - 14, wall);
  if (bricks) {
    for (double y = 8; y < h - 14; y += 10) {
      // Odd courses shift by 10, half the brick pitch of 20: y = 8 starts at x = 8, y = 18 at x =
      // 18.
      for (double x = 8 + (static_cast<int>(y / 10) % 2) * 10; x < w - 14; x += 20) {
        fillRect(cr, x, y, 16, 6, withAlpha(rgb(120, 50, 36), 0.5));
      }
    }
  }
  // Leaves a band of 16 of the wall on each side, the parapet, and hides the bricks drawn inside
  // it.
  fillRect(cr, 20, 20, w - 46, h - 46, top);
  // The seed comes from the size, so a building keeps its layout on each run while the two sizes
  // here differ (738 and 852).
  Scatter rnd(static_cast<unsigned>(w + h));
  for (int i = 0; i < 3; ++i) {
    // These ranges need w and h above 160. With w = 328, x stays in 40..208, so a unit 60 wide
    // ends at 268 at the most, inside the roof's edge at 302.
    const double x = rnd.range(40, w - 120);
    const double y = rnd.range(40, h - 120);
    fillRect(cr, x + 6, y + 6, 60, 44, withAlpha(pal::kShadow, 0.8));
    fillRect(cr, x, y, 60, 44, pal::kSteel);
    fillCircle(cr, x + 30, y + 22, 16, pal::kSteelDark);
    for (int k = 0; k < 4; ++k) strokeLine(cr, {x + 16, y + 10 + k * 8}, {x + 44, y + 10 + k * 8}, 2, pal::kSteel);
  }
  for (int i = 0; i < 4; ++i) fillCircle(cr, rnd.range(40, w - 60), rnd.range(40, h - 60), 7, pal::kSteelDark);
  // A rain puddle on the flat roof.
  fillEllipse(cr, w * 0.7, h * 0.75, 34, 16, withAlpha(pal::kWater, 0.6));
}

void fountain(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const Point m{c.width / 2, c.height / 2};
  fillCircle(cr, m.x + 4, m.y + 6, 94, pal::kShadow);
  fillCircle(cr, m.x, m.y, 94, rgb(214, 200, 180));
  fillCircle(cr, m.x, m.y, 80, pal::kWater);
  for (int i = 0; i < 3; ++i) {
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, m.x, m.y, 30 + i * 17, 0, 2 * kPi);
    setColour(cr, withAlpha(pal::kWaterLight, 0.7 - i * 0.15));
    cairo_stroke(cr);
  }
  fillCircle(cr, m.x, m.y, 22, rgb(214, 200, 180));
  fillCircle(cr, m.x, m.y, 14, pal::kWaterLight);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    // Seeds 40 to 47 give each jet its own drops; amount 0.4 makes 8 of them per jet.
    spray(cr, {m.x + std::cos(a) * 12, m.y + std::sin(a) * 12}, a, 30, 0.4, 0.4, static_cast<unsigned>(i + 40));
  }
}

void palmTree(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const Point m{c.width / 2, c.height / 2};
  fillEllipse(cr, m.x + 10, m.y + 12, 80, 76, withAlpha(pal::kShadow, 0.6));
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * kPi / 9 + 0.2;
    const double len = 84 + (i % 3) * 6;
    // Restored at the end of each pass; otherwise the rotations would add up from frond to frond.
    Saved s(cr);
    cairo_translate(cr, m.x, m.y);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -18, len * 0.7, -14, len, 4);
    cairo_curve_to(cr, len * 0.7, 8, len * 0.3, 14, 0, 0);
    setColour(cr, i % 2 ? pal::kLeaf : pal::kLeafDark);
    cairo_fill(cr);
    strokeLine(cr, {4, 0}, {len * 0.9, 2}, 2, pal::kLeafLight);
  }
  fillCircle(cr, m.x, m.y, 12, pal::kBark);
  fillCircle(cr, m.x - 3, m.y - 3, 5, rgb(160, 110, 70));
}

void standingTree(const DrawContext& c) {
  cairo_t* cr = c.cr;
  Scatter rnd(9);
  const Point m{c.width / 2, c.height / 2};
  fillEllipse(cr, m.x + 6, m.y + 7, 56, 52, withAlpha(pal::kShadow, 0.6));
  fillCircle(cr, m.x, m.y, 54, pal::kLeafDark);
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * kPi / 10;
    // A lobe reaches at most 30 + 24 = 54, the radius of the dark disc, so the outline stays
    // round. The lobes stop short of the centre, and the next disc closes that hole.
    fillCircle(cr, m.x + std::cos(a) * 30, m.y + std::sin(a) * 28, rnd.range(18, 24), pal::kLeaf);
  }
  fillCircle(cr, m.x, m.y, 26, pal::kLeaf);
  fillCircle(cr, m.x - 16, m.y - 16, 14, pal::kLeafLight);
}

void redRocks(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const Colour rock = rgb(196, 96, 62);
  const Colour dark = rgb(140, 62, 44);
  const Colour light = rgb(232, 140, 96);
  struct Stone {
    double x, y, r;
  };
  const Stone stones[] = {{62, 66, 44}, {108, 52, 30}, {112, 92, 24}, {30, 96, 20}, {132, 26, 12}};
  // The shadows go down before the first stone, so no shadow falls across a neighbouring stone.
  for (const Stone& s : stones) fillEllipse(cr, s.x + 5, s.y + 6, s.r, s.r * 0.85, pal::kShadow);
  for (const Stone& s : stones) {
    fillPolygon(cr,
                {{s.x - s.r, s.y},
                 {s.x - s.r * 0.5, s.y - s.r * 0.8},
                 {s.x + s.r * 0.6, s.y - s.r * 0.75},
                 {s.x + s.r, s.y + s.r * 0.1},
                 {s.x + s.r * 0.4, s.y + s.r * 0.8},
                 {s.x - s.r * 0.6, s.y + s.r * 0.7}},
                rock);
    fillPolygon(cr, {{s.x - s.r * 0.5, s.y - s.r * 0.8}, {s.x + s.r * 0.6, s.y - s.r * 0.75}, {s.x, s.y - s.r * 0.1}},
                light);
    fillPolygon(cr, {{s.x + s.r, s.y + s.r * 0.1}, {s.x + s.r * 0.4, s.y + s.r * 0.8}, {s.x, s.y + s.r * 0.2}}, dark);
  }
}

// An upright street lamp from above: footing, arm and the lit head.
void lampPostUpright(const DrawContext& c) {
  cairo_t* cr = c.cr;
  // The footing sits 18 below the centre to make room for the lamp: with a height of 123 base.y is
  // 79.5 and the head starts at 9.5.
  const Point base{c.width / 2, c.height / 2 + 18};
  radialBlob(cr, c.width / 2, c.height / 2 - 16, 70, 56, rgb(255, 240, 170, 0.55));
  fillCircle(cr, base.x + 3, base.y + 4, 16, pal::kShadow);
  fillCircle(cr, base.x, base.y, 14, rgb(170, 164, 156));
  fillCircle(cr, base.x, base.y, 8, pal::kSteelDark);
  strokeLine(cr, {base.x, base.y}, {base.x, base.y - 50}, 8, pal::kSteelDark);
  fillRoundedRect(cr, base.x - 22, base.y - 70, 44, 26, 10, pal::kInk);
  fillRoundedRect(cr, base.x - 16, base.y - 65, 32, 16, 7, rgb(255, 240, 170));
}

}  // namespace

// Each board passes as backdrop the same colour its face fills first, so change both together.
std::vector<ImageArt> decoImages() {
  return {
      board("B-flood.png", 143, 315, floodFace, rgb(120, 190, 230)),
      board("B-hotdog.png", 153, 339, hotdogFace, rgb(255, 214, 60)),
      board("B-crooner.png", 143, 315, croonerFace, rgb(60, 30, 90)),
      board("B-slots.png", 143, 425, slotsFace, rgb(180, 30, 60)),
      board("B-welcome.png", 143, 315, welcomeFace, rgb(120, 200, 240)),
      board("B-pyramid.png", 143, 315, pyramidFace, rgb(20, 24, 60)),
      board("B-watchout.png", 143, 315, watchoutFace, rgb(250, 210, 40)),
      board("B-vegas.png", 212, 315, vegasFace, rgb(30, 10, 50)),
      {"art/deco/Building_Brick.png", 328, 410, Sizing::Drawn,
       [](const DrawContext& c) { roof(c, rgb(176, 80, 56), rgb(150, 140, 128), true); }},
      {"art/deco/Building_Cement.png", 340, 512, Sizing::Drawn,
       [](const DrawContext& c) { roof(c, rgb(176, 176, 170), rgb(206, 204, 196), false); }},
      {"art/deco/Fountain.png", 200, 200, Sizing::Drawn, fountain},
      {"art/deco/palotree.png", 190, 210, Sizing::Drawn, palmTree},
      {"art/deco/TreeStandingUp.png", 128, 121, Sizing::Drawn, standingTree},
      {"art/deco/rocksred.png", 150, 123, Sizing::Drawn, redRocks},
      {"art/deco/lamp_post_upright.png", 150, 123, Sizing::Drawn, lampPostUpright},
  };
}

}  // namespace artgen

// The title screen: the town's road running off toward the mesas under a
// clearing sky, the RAINWAY logo, and the five menu buttons.

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "style.hpp"
#include "ui/ui_art.hpp"
#include "ui/ui_kit.hpp"

namespace artgen {
namespace {

namespace pal = palette;
using ui::verticalGradient;

// Shared by every layer of the scenery. The 1280 in roadHalf, the 500 in road and the many literal
// x positions assume the 768 x 1280 size that titleImages gives the picture, so a new size or
// horizon means changing them together.
constexpr double kHorizon = 780;
constexpr Point kVanish{384, kHorizon};

// Half the road's width at a height below the horizon.
double roadHalf(double y) { return 6 + (y - kHorizon) / (1280 - kHorizon) * 560; }

void sky(cairo_t* cr, double w) {
  verticalGradient(cr, 0, 0, w, kHorizon, rgb(54, 132, 210), rgb(200, 230, 246));
  radialBlob(cr, 610, 270, 300, 300, rgb(255, 244, 190, 0.85));
  ui::sunburst(cr, {610, 270}, 520, 18, rgb(255, 255, 230, 0.1));
  fillCircle(cr, 610, 270, 64, rgb(255, 230, 120));
  fillCircle(cr, 600, 260, 48, rgb(255, 244, 180));
  // Rainbow over the town.
  const Colour bands[] = {rgb(232, 74, 60), rgb(250, 152, 40), rgb(252, 222, 70),
                          rgb(96, 192, 92), rgb(70, 142, 222), rgb(140, 96, 204)};
  Saved s(cr);
  // The arcs are centred 80 below the horizon, so their feet would hang under it without this
  // clip.
  cairo_rectangle(cr, 0, 0, w, kHorizon);
  cairo_clip(cr);
  cairo_set_line_width(cr, 20);
  for (int i = 0; i < 6; ++i) {
    // With y pointing down, pi to 2 pi is the upper half of the circle. Radii step by 19 under a
    // 20 wide pen, so neighbouring bands overlap by one unit and leave no gap.
    cairo_arc(cr, 384, kHorizon + 80, 560 - i * 19, kPi, 2 * kPi);
    setColour(cr, withAlpha(bands[i], 0.42));
    cairo_stroke(cr);
  }
}

// Paints a whole layer before the next: shadows, bodies, lit tops. Finishing one puff at a time
// would lay its shadow over the neighbour already drawn and break the cloud into separate balls.
void cloudBank(cairo_t* cr, std::initializer_list<Point> puffs, double radius, Colour body, Colour lit) {
  for (const Point& p : puffs) fillCircle(cr, p.x, p.y + radius * 0.18, radius, mix(body, pal::kInk, 0.25));
  for (const Point& p : puffs) fillCircle(cr, p.x, p.y, radius, body);
  for (const Point& p : puffs) fillCircle(cr, p.x - radius * 0.25, p.y - radius * 0.3, radius * 0.55, lit);
}

// The last rain falling from clouds moving off to the left.
void departingRain(cairo_t* cr) {
  Scatter rnd(41);
  for (int i = 0; i < 90; ++i) {
    const double x = rnd.range(-40, 330);
    const double y = rnd.range(150, 520);
    // Fades the streaks with height: full at 150, half at 335, nothing at 520. The 370 is the span
    // of the y range above and has to follow it.
    const double a = 1 - (y - 150) / 370;
    strokeLine(cr, {x, y}, {x - 8, y + 26}, 2, rgb(230, 240, 255, 0.5 * a));
  }
  // Drawn after the rain so the puffs cover the upper ends of the streaks.
  cloudBank(cr, {{-20, 120}, {60, 90}, {150, 110}, {240, 130}, {100, 150}, {20, 160}}, 62, rgb(150, 160, 180),
            rgb(186, 194, 210));
  cloudBank(cr, {{520, 120}, {590, 100}, {660, 118}, {730, 126}}, 40, rgb(240, 246, 252), pal::kWhite);
}

void mesas(cairo_t* cr) {
  fillPolygon(cr, {{0, kHorizon}, {0, 716}, {40, 704}, {70, 720}, {150, 716}, {170, 736}, {260, 740}, {270, kHorizon}},
              rgb(222, 170, 140));
  fillPolygon(
      cr, {{500, kHorizon}, {520, 732}, {560, 724}, {590, 690}, {690, 686}, {712, 712}, {768, 716}, {768, kHorizon}},
      rgb(214, 150, 118));
  // The sunlit top of the right mesa; its upper edge repeats the points (590, 690) and (690, 686)
  // of the outline above.
  fillPolygon(cr, {{590, 690}, {690, 686}, {696, 694}, {594, 698}}, rgb(236, 186, 150));
}

// A hazy skyline where the road meets the sky: towers, a pyramid, a star sign.
void town(cairo_t* cr) {
  const Colour haze = rgb(132, 142, 176);
  const Colour hazeLit = rgb(162, 170, 200);
  struct Tower {
    // x is the left edge, and h is measured up from the horizon.
    double x, w, h;
  };
  const Tower towers[] = {{296, 22, 54}, {320, 16, 92}, {338, 26, 70}, {418, 24, 84}, {444, 18, 120}, {464, 28, 60}};
  for (const Tower& t : towers) {
    fillRect(cr, t.x, kHorizon - t.h, t.w, t.h, haze);
    fillRect(cr, t.x, kHorizon - t.h, t.w * 0.3, t.h, hazeLit);
    // Window rows start 8 below the roof and stop short of the ground: the 54 high tower gets
    // four, at y 734, 746, 758 and 770.
    for (double y = kHorizon - t.h + 8; y < kHorizon - 6; y += 12) {
      fillRect(cr, t.x + t.w * 0.45, y, t.w * 0.35, 4, rgb(255, 236, 160, 0.7));
    }
  }
  fillPolygon(cr, {{360, kHorizon}, {390, kHorizon - 58}, {420, kHorizon}}, rgb(120, 122, 150));
  fillPolygon(cr, {{390, kHorizon - 58}, {420, kHorizon}, {404, kHorizon}}, rgb(150, 150, 180));
  // The mast stands on the 120 high tower, whose middle is 444 + 18 / 2 = 453, so moving that
  // tower means moving the sign too.
  strokeLine(cr, {453, kHorizon - 120}, {453, kHorizon - 140}, 3, haze);
  fillCircle(cr, 453, kHorizon - 146, 7, rgb(255, 90, 120));
}

void ground(cairo_t* cr, double w, double h) {
  verticalGradient(cr, 0, kHorizon, w, h - kHorizon, pal::kSandShade, pal::kSand);
  Scatter rnd(7);
  for (int i = 0; i < 26; ++i) {
    const double y = rnd.range(kHorizon + 20, h);
    // Depth from 0 at the horizon to 1 at the bottom edge; sizes grow with it to give perspective.
    const double d = (y - kHorizon) / (h - kHorizon);
    double x = rnd.range(0, w);
    // Moves a patch that would touch the road out past its edge on the same side. At y 1030 the
    // road's half width is 286, so x 300, only 84 from the middle, becomes 300 - 346 = -46.
    if (std::abs(x - kVanish.x) < roadHalf(y) + 30) x = x < kVanish.x ? x - roadHalf(y) - 60 : x + roadHalf(y) + 60;
    fillEllipse(cr, x, y, 18 + 70 * d, 3 + 12 * d, withAlpha(pal::kSandDeep, 0.28));
  }
  // Puddles left by the rain hold the sky.
  const Point puddles[] = {{110, 1010}, {660, 930}, {60, 850}, {720, 1180}};
  // The road is painted later and covers what reaches under it: the puddle at (110, 1010) extends
  // to about x 187, while the road's left edge there is near 120.
  for (const Point& p : puddles) {
    const double d = (p.y - kHorizon) / (h - kHorizon);
    fillEllipse(cr, p.x, p.y, 40 + 80 * d, 6 + 18 * d, rgb(120, 180, 226));
    fillEllipse(cr, p.x - 10 * d, p.y - 2 * d, 24 + 40 * d, 2 + 5 * d, rgb(220, 240, 252, 0.8));
  }
}

void road(cairo_t* cr, double h) {
  const double bottomHalf = roadHalf(h);
  fillPolygon(
      cr,
      {{kVanish.x - 5, kHorizon}, {kVanish.x + 5, kHorizon}, {kVanish.x + bottomHalf, h}, {kVanish.x - bottomHalf, h}},
      pal::kAsphaltWet);
  // The wet surface shines with the sky near the horizon and the sun on the right.
  Saved s(cr);
  // The same outline as the fill, now as a clip, so that shine, slicks and lines stay on the
  // asphalt. It holds until the function ends.
  polygonPath(
      cr,
      {{kVanish.x - 5, kHorizon}, {kVanish.x + 5, kHorizon}, {kVanish.x + bottomHalf, h}, {kVanish.x - bottomHalf, h}});
  cairo_clip(cr);
  verticalGradient(cr, 0, kHorizon, 768, 220, rgb(190, 220, 240, 0.6), rgb(190, 220, 240, 0));
  // The glint starts at x 420..436, outside the road's ten units at the horizon, and the clip
  // trims that part.
  fillPolygon(cr, {{420, kHorizon}, {436, kHorizon}, {620, h}, {520, h}}, rgb(255, 244, 200, 0.16));
  const Point slicks[] = {{330, 900}, {470, 1010}, {300, 1120}};
  for (const Point& p : slicks) {
    const double d = (p.y - kHorizon) / (h - kHorizon);
    fillEllipse(cr, p.x, p.y, 30 + 90 * d, 4 + 14 * d, rgb(140, 190, 226, 0.55));
    fillEllipse(cr, p.x - 8, p.y - 2, 14 + 40 * d, 1.5 + 4 * d, rgb(230, 244, 255, 0.7));
  }
  // Edge lines and the dashed centre line in perspective.
  for (double side : {-1.0, 1.0}) {
    // The side factor mirrors one polygon about the vanishing point. At the bottom the line lies
    // 516 to 536 from the middle, beyond the picture's 384, so both lines leave through the sides
    // before reaching the lower edge.
    fillPolygon(cr,
                {{kVanish.x + side * 4, kHorizon},
                 {kVanish.x + side * 5, kHorizon},
                 {kVanish.x + side * (bottomHalf - 30), h},
                 {kVanish.x + side * (bottomHalf - 50), h}},
                pal::kLineWhite);
  }
  // Perspective: the drop below the horizon is inverse to the distance u, so u = 1 lands on 1280
  // and u = 2 on 1030.
  auto yAt = [](double u) { return kHorizon + 500 / u; };
  // Each dash covers u to 1.3u and the next starts at 1.6u, so dashes and gaps shrink by the same
  // ratio. The first runs from y 1280 up to about 1165, the second from 1092.5 to about 1020.
  // Eight are drawn before u passes 40.
  for (double u = 1; u < 40; u *= 1.6) {
    const double y0 = yAt(u * 1.3);
    const double y1 = yAt(u);
    // Half widths follow the same perspective, 10 at the bottom edge and toward 0 at the horizon.
    const double w0 = (y0 - kHorizon) / 500 * 10;
    const double w1 = (y1 - kHorizon) / 500 * 10;
    fillPolygon(cr, {{kVanish.x - w0, y0}, {kVanish.x + w0, y0}, {kVanish.x + w1, y1}, {kVanish.x - w1, y1}},
                pal::kLineYellow);
  }
}

// One drooping palm leaf: a tapered blade along a bending spine, with a midrib
// and notches between its leaflets.
void frond(cairo_t* cr, Point base, double angle, double length, Colour leaf) {
  constexpr int kSteps = 16;
  const Point dir{std::cos(angle), std::sin(angle) * 0.7};
  // A straight run along dir plus a sag growing with the square of f, from 0 at the base to 1 at
  // the tip. At angle 0 and length 200 the tip lies 200 to the side and 110 down.
  auto spine = [&](double f) {
    return Point{base.x + dir.x * length * f, base.y + dir.y * length * f + length * 0.55 * f * f};
  };
  // The unit normal from two nearby spine points, clamped so the ends stay on the leaf. It divides
  // by their distance, so length must be above zero.
  auto normal = [&](double f) {
    const Point a = spine(std::max(0.0, f - 0.01));
    const Point b = spine(std::min(1.0, f + 0.01));
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    return Point{-(b.y - a.y) / len, (b.x - a.x) / len};
  };
  // Half the blade's width, widest at 0.15 of the length a little before the middle. The min stops
  // the sine at pi: past it the sine turns negative, and pow with exponent 0.7 would give NaN. The
  // last tenth thus has practically no width and shows only the midrib.
  auto width = [&](double f) { return length * 0.15 * std::pow(std::sin(kPi * std::min(1.0, f * 1.1)), 0.7); };
  for (int i = 0; i <= kSteps; ++i) {
    const double f = static_cast<double>(i) / kSteps;
    const Point p = spine(f);
    const Point n = normal(f);
    if (i == 0) {
      cairo_move_to(cr, p.x + n.x * width(f), p.y + n.y * width(f));
    } else {
      cairo_line_to(cr, p.x + n.x * width(f), p.y + n.y * width(f));
    }
  }
  // Returns along the other side from tip to base, so both passes form one closed outline.
  for (int i = kSteps; i >= 0; --i) {
    const double f = static_cast<double>(i) / kSteps;
    const Point p = spine(f);
    const Point n = normal(f);
    cairo_line_to(cr, p.x - n.x * width(f), p.y - n.y * width(f));
  }
  cairo_close_path(cr);
  setColour(cr, leaf);
  cairo_fill(cr);
  const Colour rib = mix(leaf, pal::kInk, 0.35);
  for (int i = 1; i < kSteps; ++i) {
    const double f = static_cast<double>(i) / kSteps;
    const Point p = spine(f);
    const Point n = normal(f);
    for (double side : {-1.0, 1.0}) {
      // The ribs run slightly past the blade's edge and lean outward and down, which makes the
      // smooth outline look split into leaflets.
      strokeLine(cr, p, {p.x + side * n.x * width(f) * 1.05 + dir.x * 6, p.y + side * n.y * width(f) * 1.05 + 6}, 1.6,
                 rib);
    }
  }
  for (int i = 0; i < kSteps; ++i) {
    // Drawn last, over the inner ends of the ribs. The floor of 1.5 matters for the far palms: a
    // 150 high one has fronds about 58 long, whose midrib would be only about 1.15 thick.
    strokeLine(cr, spine(static_cast<double>(i) / kSteps), spine(static_cast<double>(i + 1) / kSteps),
               std::max(1.5, length * 0.02), rib);
  }
}

// A palm seen from the side: a leaning trunk and drooping fronds.
void palm(cairo_t* cr, Point base, double height, double lean) {
  // Must equal the trunk curve below at f = 1, or the crown would come away from the trunk.
  const Point top{base.x + lean, base.y - height};
  // Trunk thickness, fronds and nuts are given for a palm 520 high and scaled from there.
  const double t = height / 520;
  for (int i = 0; i < 14; ++i) {
    const double a = i / 14.0;
    const double b = (i + 1) / 14.0;
    // Lean grows with the square of f, so the trunk leaves the ground upright and bends toward the
    // top.
    auto at = [&](double f) { return Point{base.x + lean * f * f, base.y - height * f}; };
    const Point p0 = at(a);
    const Point p1 = at(b);
    strokeLine(cr, p0, p1, (30 - 12 * a) * t, i % 2 ? pal::kBark : pal::kBarkDark);
  }
  // Degrees with y pointing down, so -90 is straight up and 15 dips below level on the right. The
  // three fronds left of -100 take the darker leaf colour.
  const double fronds[] = {-175, -145, -115, -80, -45, -15, 15};
  for (double deg : fronds) frond(cr, top, deg * kPi / 180, 200 * t, deg < -100 ? pal::kLeafDark : pal::kLeaf);
  fillCircle(cr, top.x - 8 * t, top.y + 10 * t, 12 * t, pal::kBarkDark);
  fillCircle(cr, top.x + 10 * t, top.y + 12 * t, 11 * t, pal::kBark);
}

// RAINWAY on a gentle arch: white rim, ink outline, sunny gradient.
void logo(const DrawContext& c, Point centre, double width) {
  cairo_t* cr = c.cr;
  constexpr std::string_view kWord = "RAINWAY";
  // Measures the word at size 100 and scales in proportion: a measured 500 would give size 92 for
  // a width of 460.
  const TextStyle probe{ui::kBlackFont, 100, pal::kWhite, std::nullopt, 0};
  const double size = 100 * width / c.text.width(cr, probe, kWord);
  const TextStyle plain{ui::kBlackFont, size, pal::kWhite, std::nullopt, 0};
  std::vector<double> advance;
  double total = 0;
  for (char ch : kWord) {
    // Letters are placed one at a time, so spacing and centring rest on the sum of their own
    // widths, not on the width of the whole word.
    advance.push_back(c.text.width(cr, plain, std::string_view(&ch, 1)));
    total += advance.back();
  }
  // The letters stand on a circle whose centre lies this far below the given point; a larger
  // radius flattens the arch.
  constexpr double kRadius = 1500;
  auto eachLetter = [&](const TextStyle& style, Point offset) {
    double x = -total / 2;
    for (std::size_t i = 0; i < kWord.size(); ++i) {
      const double mid = x + advance[i] / 2;
      // Distance along the arc over the radius gives the angle. A letter 200 right of the middle
      // turns about 0.133 radians clockwise and sits about 13 lower.
      const double a = mid / kRadius;
      Saved s(cr);
      cairo_translate(cr, centre.x + offset.x + kRadius * std::sin(a),
                      centre.y + offset.y + kRadius * (1 - std::cos(a)));
      cairo_rotate(cr, a);
      c.text.centred(cr, style, std::string_view(&kWord[i], 1), {0, 0});
      x += advance[i];
    }
  };
  const double rim = size * 0.1;
  // Each pass paints the entire word before the next, because a letter's thick outline reaches
  // into its neighbours and would cover their finished faces. The ink outline is half the white
  // one's width, which leaves the white showing as a rim.
  eachLetter({ui::kBlackFont, size, rgb(0, 0, 0, 0.35), rgb(0, 0, 0, 0.35), rim * 1.6}, {0, size * 0.08});
  eachLetter({ui::kBlackFont, size, pal::kWhite, pal::kWhite, rim * 1.6}, {0, 0});
  eachLetter({ui::kBlackFont, size, pal::kInk, pal::kInk, rim * 0.8}, {0, 0});
  // Collects the letter faces off screen. Only their coverage is used by cairo_mask, so the white
  // of the plain style never shows, and one gradient runs over the whole word instead of
  // restarting in each letter.
  cairo_push_group(cr);
  eachLetter(plain, {0, 0});
  cairo_pattern_t* mask = cairo_pop_group(cr);
  cairo_pattern_t* sun = cairo_pattern_create_linear(0, centre.y - size * 0.4, 0, centre.y + size * 0.45);
  cairo_pattern_add_color_stop_rgb(sun, 0, 1.0, 0.94, 0.55);
  cairo_pattern_add_color_stop_rgb(sun, 0.5, 0.99, 0.8, 0.2);
  cairo_pattern_add_color_stop_rgb(sun, 1, 0.97, 0.52, 0.1);
  cairo_set_source(cr, sun);
  cairo_mask(cr, mask);
  // The function owns both patterns, the popped group included, and releases them once the mask is
  // painted.
  cairo_pattern_destroy(sun);
  cairo_pattern_destroy(mask);
}

// A raindrop with a white rim.
void drop(cairo_t* cr, Point tip, double size) {
  // The tip is the top point and size the full height; two mirrored curves meet at the bottom,
  // about a third of size out on either side.
  cairo_move_to(cr, tip.x, tip.y);
  cairo_curve_to(cr, tip.x + size * 0.3, tip.y + size * 0.45, tip.x + size * 0.55, tip.y + size * 0.7, tip.x,
                 tip.y + size);
  cairo_curve_to(cr, tip.x - size * 0.55, tip.y + size * 0.7, tip.x - size * 0.3, tip.y + size * 0.45, tip.x, tip.y);
  cairo_close_path(cr);
  // A mitred join would draw the rim out into a spike at the narrow tip.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillAndStroke(cr, rgb(70, 160, 230), pal::kWhite, size * 0.1);
  fillEllipse(cr, tip.x - size * 0.14, tip.y + size * 0.66, size * 0.08, size * 0.14, withAlpha(pal::kWhite, 0.7));
}

// Under the word: a stretch of road, the "way".
void logoRoad(cairo_t* cr, Point centre, double width) {
  // Three nested capsules, ink, white and asphalt. Each radius is half its height, and the side
  // margins of 9 and 6 equal those above and below, so both rims keep an even thickness.
  fillRoundedRect(cr, centre.x - width / 2 - 9, centre.y - 26, width + 18, 52, 26, pal::kInk);
  fillRoundedRect(cr, centre.x - width / 2 - 6, centre.y - 23, width + 12, 46, 23, pal::kWhite);
  fillRoundedRect(cr, centre.x - width / 2, centre.y - 17, width, 34, 17, pal::kAsphalt);
  // Starts 30 in from the left end and stops 40 before the right, so a 30 long dash stays inside:
  // at width 360 six dashes fit, the last ending 20 from the end.
  for (double x = centre.x - width / 2 + 30; x < centre.x + width / 2 - 40; x += 56) {
    fillRoundedRect(cr, x, centre.y - 3, 30, 6, 3, pal::kLineYellow);
  }
}

void titleBackground(const DrawContext& c) {
  cairo_t* cr = c.cr;
  // Painted from back to front, each layer covering the one before: the ground meets the feet of
  // mesas and towers, and the road hides the sand under it. Changing the order changes what is
  // hidden.
  sky(cr, c.width);
  departingRain(cr);
  mesas(cr);
  town(cr);
  ground(cr, c.width, c.height);
  road(cr, c.height);
  // Far palms first, so the large near ones overlap them.
  palm(cr, {250, 900}, 150, 10);
  palm(cr, {540, 880}, 130, -8);
  palm(cr, {80, 1230}, 560, 60);
  palm(cr, {700, 1200}, 500, -50);
  // The logo lies where every screen shows the picture: scaled to cover a
  // 9:21 portrait it loses all but x 110..658, a 16:9 landscape all but
  // y 424..856, and there the menu rows take the lowest hundred.
  logoRoad(cr, {384, 648}, 360);
  // About x 154..614, within the 110..658 that a narrow screen keeps; the road below it ends at y
  // 674, clear of the menu rows that begin near 756.
  logo(c, {384, 548}, 460);
  drop(cr, {166, 452}, 40);
  drop(cr, {612, 640}, 34);
  drop(cr, {140, 660}, 26);
}

}  // namespace

std::vector<ImageArt> titleImages() {
  return {
      {"art/ui/bgimage_1.png", 768, 1280, Sizing::Drawn, titleBackground},
      ui::wordButton("art/ui/ui_main/play.png", 290, 110, ui::kGo, "PLAY"),
      ui::wordButton("art/ui/ui_main/stats.png", 120, 80, ui::kBlue, "STATS"),
      ui::wordButton("art/ui/ui_main/objectives.png", 220, 80, ui::kBlue, "OBJECTIVES"),
      ui::wordButton("art/ui/ui_main/upgrades.png", 220, 80, ui::kShop, "UPGRADES"),
      ui::wordButton("art/ui/ui_main/help.png", 90, 60, ui::kBlue, "HELP"),
  };
}

}  // namespace artgen

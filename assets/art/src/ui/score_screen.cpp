// The score panel's pictures, also the backdrop of the objectives, statistics
// and shop screens. Texts drawn over them by the game are light, so the
// backgrounds stay a calm mid-to-deep blue.

#include <cmath>
#include <vector>

#include "style.hpp"
#include "ui/characters.hpp"
#include "ui/ui_art.hpp"
#include "ui/ui_kit.hpp"

namespace artgen {
namespace {

namespace pal = palette;

// Deep blue washed by the sun, with the rings of the last drops on puddles.
void screenBackground(const DrawContext& c) {
  cairo_t* cr = c.cr;
  ui::verticalGradient(cr, 0, 0, c.width, c.height, rgb(34, 110, 186), rgb(14, 50, 104));
  ui::sunburst(cr, {c.width * 0.5, c.height * 0.32}, c.height, 24, rgb(255, 255, 255, 0.035));
  radialBlob(cr, c.width * 0.5, c.height * 0.32, c.width * 0.7, c.width * 0.6, rgb(120, 200, 255, 0.18));
  Scatter rnd(19);
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 26; ++i) {
    const Point p{rnd.range(0, c.width), rnd.range(0, c.height)};
    const double r = rnd.range(14, 46);
    for (int k = 0; k < 3; ++k) {
      ellipsePath(cr, p.x, p.y, r * (1 - k * 0.3), r * 0.4 * (1 - k * 0.3));
      setColour(cr, rgb(200, 230, 255, 0.07 + k * 0.02));
      cairo_stroke(cr);
    }
  }
  for (int i = 0; i < 120; ++i) {
    const Point p{rnd.range(0, c.width), rnd.range(0, c.height)};
    strokeLine(cr, p, {p.x - 6, p.y + 22}, 2, rgb(220, 240, 255, 0.06));
  }
}

// The footer: a kerb along its top edge and wet asphalt with an edge line.
void bottomBand(const DrawContext& c) {
  cairo_t* cr = c.cr;
  fillRect(cr, 0, 0, c.width, c.height, pal::kAsphaltWet);
  ui::verticalGradient(cr, 0, 20, c.width, c.height - 20, rgb(255, 255, 255, 0.08), rgb(0, 0, 0, 0.18));
  for (double x = 0, i = 0; x < c.width; x += 48, ++i) {
    fillRect(cr, x, 0, 48, 18, static_cast<int>(i) % 2 ? pal::kWhite : pal::kRed);
  }
  fillRect(cr, 0, 18, c.width, 4, withAlpha(pal::kInk, 0.5));
  fillRect(cr, 0, 34, c.width, 5, withAlpha(pal::kLineWhite, 0.8));
  Scatter rnd(5);
  for (int i = 0; i < 10; ++i) {
    const Point p{rnd.range(20, c.width - 20), rnd.range(60, c.height - 14)};
    fillEllipse(cr, p.x, p.y, rnd.range(30, 70), rnd.range(4, 8), rgb(150, 196, 230, 0.22));
  }
}

void heroPicture(const DrawContext& c) { ui::hero(c.cr); }

// The hero large and faded into the blue behind the statistics rows.
void heroBackdrop(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const Point m{c.width / 2, c.height * 0.45};
  radialBlob(cr, m.x, m.y, c.width * 0.55, c.width * 0.55, rgb(140, 210, 255, 0.35));
  {
    Saved s(cr);
    cairo_arc(cr, m.x, m.y, c.width * 0.5, 0, 2 * kPi);
    cairo_clip(cr);
    ui::sunburst(cr, m, c.width * 0.5, 16, rgb(255, 255, 255, 0.08));
  }
  cairo_push_group(cr);
  {
    Saved s(cr);
    const double scale = c.height * 0.92 / ui::kHeroHeight;
    cairo_translate(cr, m.x - ui::kHeroWidth * scale / 2, c.height * 0.04);
    cairo_scale(cr, scale, scale);
    ui::hero(cr);
  }
  // Tint the figure toward the background so it stays behind the rows' text.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  setColour(cr, withAlpha(ui::kDeepBlue, 0.5));
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.4);
}

}  // namespace

std::vector<ImageArt> scoreScreenImages() {
  return {
      {"art/ui/ui_score/score_screen_bg.png", 768, 1280, Sizing::Drawn, screenBackground},
      {"art/ui/ui_score/score_bottom.png", 768, 145, Sizing::Drawn, bottomBand},
      {"art/ui/ui_score/hero.png", 250, 313, Sizing::Drawn, heroPicture},
      {"art/ui/ui_score/hero_bg.png", 651, 788, Sizing::Drawn, heroBackdrop},
      ui::headingImage("art/ui/ui_score/scoretext.png", 162, 59, "SCORE"),
      ui::headingImage("art/ui/ui_score/single_run.png", 263, 64, "SINGLE RUN"),
      ui::headingImage("art/ui/ui_score/lifetime.png", 201, 54, "LIFETIME"),
      ui::wordButton("art/ui/ui_score/drive_again.png", 520, 110, ui::kGo, "DRIVE AGAIN"),
      ui::wordButton("art/ui/ui_score/menu.png", 120, 80, ui::kBlue, "MENU"),
      ui::wordButton("art/ui/ui_score/upgrades.png", 220, 80, ui::kShop, "UPGRADES"),
  };
}

}  // namespace artgen

// The pause panel's faces and the tow-truck offer: the offer card with the
// slot its timer bar shrinks in, the bar, and SKIP.

#include <vector>

#include "caption.hpp"
#include "style.hpp"
#include "ui/characters.hpp"
#include "ui/ui_art.hpp"
#include "ui/ui_kit.hpp"

namespace artgen {
namespace {

namespace pal = palette;

constexpr Colour kOfferEdge = rgb(150, 60, 10);
// The 240 x 24 bar lies centred in this slot, 43 units below the offer's centre.
constexpr double kSlotTop = 96;
constexpr double kSlotHeight = 28;

void towOffer(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  fillRoundedRect(cr, 4, 6, w - 6, h - 6, 20, withAlpha(pal::kInk, 0.5));
  roundedRectPath(cr, 2, 2, w - 6, h - 6, 20);
  {
    Saved s(cr);
    cairo_clip_preserve(cr);
    ui::verticalGradient(cr, 0, 0, w, h, ui::kShop.light, ui::kShop.base);
  }
  cairo_set_line_width(cr, 4);
  setColour(cr, kOfferEdge);
  cairo_stroke(cr);
  roundedRectPath(cr, 6, 6, w - 14, h - 14, 16);
  cairo_set_line_width(cr, 2.5);
  setColour(cr, withAlpha(pal::kWhite, 0.8));
  cairo_stroke(cr);
  ui::sideTowTruck(cr, {68, 88}, 108);
  // Both lines at the size that fits the longer one.
  const TextStyle probe{ui::kBlackFont, 100, pal::kWhite, std::nullopt, 0};
  const double capHeight = 100 * 150 / c.text.width(cr, probe, "TOW TRUCK?") * 0.72;
  caption(c, "USE A", w, capHeight, {202, 34}, pal::kWhite, kOfferEdge);
  caption(c, "TOW TRUCK?", w, capHeight, {202, 68}, pal::kWhite, kOfferEdge);
  // The slot the timer bar shrinks in.
  roundedRectPath(cr, (w - 248) / 2, kSlotTop, 248, kSlotHeight, kSlotHeight / 2);
  fillAndStroke(cr, rgb(60, 30, 10, 0.7), withAlpha(pal::kWhite, 0.9), 2);
}

// Yellow with a lit top; it is squeezed toward its left end as time runs out.
void timerBar(const DrawContext& c) {
  cairo_t* cr = c.cr;
  const double r = c.height / 2;
  roundedRectPath(cr, 0.5, 0.5, c.width - 1, c.height - 1, r);
  fillAndStroke(cr, pal::kLineYellow, rgb(190, 130, 20), 1.5);
  fillRoundedRect(cr, 5, 3, c.width - 10, c.height * 0.38, r * 0.5, withAlpha(pal::kWhite, 0.5));
}

}  // namespace

std::vector<ImageArt> panelImages() {
  return {
      ui::wordButton("art/ui/resume.png", 147, 81, ui::kGo, "RESUME"),
      ui::wordButton("art/ui/replay.png", 147, 81, ui::kShop, "REPLAY"),
      {"art/ui/Tow_Panel.png", 288, 134, Sizing::Drawn, towOffer},
      {"art/ui/tow_yellow.png", 240, 24, Sizing::Drawn, timerBar},
      {"art/ui/skip_btn.png", 220, 62, Sizing::Drawn,
       [](const DrawContext& c) { ui::buttonFace(c, ui::kBlue, "SKIP"); }},
  };
}

}  // namespace artgen

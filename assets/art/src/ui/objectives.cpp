// The objectives screen: its header band, tabs, BACK and the check boxes.

#include <vector>

#include "style.hpp"
#include "ui/ui_art.hpp"
#include "ui/ui_kit.hpp"

namespace artgen {
namespace {

namespace pal = palette;

// Opaque so rows scrolling up pass under it; plain where its texts and tabs go.
void header(const DrawContext& c) {
  cairo_t* cr = c.cr;
  constexpr double kTape = 22;
  const double band = c.height - kTape - 6;
  ui::verticalGradient(cr, 0, 0, c.width, band, ui::kNight, rgb(22, 70, 132));
  for (double x = -c.height; x < c.width; x += 64) {
    fillPolygon(cr, {{x, band}, {x + 26, band}, {x + 26 + band, 0}, {x + band, 0}}, rgb(255, 255, 255, 0.025));
  }
  ui::cautionTape(cr, 0, band, c.width, kTape);
  ui::verticalGradient(cr, 0, band + kTape, c.width, 6, rgb(0, 0, 0, 0.4), rgb(0, 0, 0, 0));
}

// A tick box; the first icon's height sets the rows' spacing, so both share one size.
void checkBox(const DrawContext& c, bool ticked) {
  cairo_t* cr = c.cr;
  const double s = c.width;
  fillRoundedRect(cr, 5, 8, s - 10, s - 10, 12, withAlpha(pal::kInk, 0.45));
  roundedRectPath(cr, 4, 4, s - 10, s - 10, 12);
  fillAndStroke(cr, pal::kWhite, ui::kBlue.dark, 5);
  if (!ticked) {
    fillRoundedRect(cr, 12, 12, s - 26, s - 26, 7, rgb(214, 228, 242));
    return;
  }
  // The tick overshoots the box.
  ui::tickMark(cr, {s * 0.22, s * 0.5}, {s * 0.42, s * 0.72}, {s * 0.86, s * 0.16}, 9, ui::kGo.base, pal::kInk);
}

ImageArt greyTab(std::string path, std::string word) {
  return {std::move(path), 220, 80, Sizing::Drawn,
          [word = std::move(word)](const DrawContext& c) { ui::buttonFace(c, ui::kGrey, word); }};
}

}  // namespace

std::vector<ImageArt> objectivesImages() {
  return {
      ui::wordButton("art/ui/ui_objectives/back.png", 120, 80, ui::kBlue, "BACK"),
      ui::wordButton("art/ui/ui_objectives/current_blue.png", 220, 80, ui::kBlue, "CURRENT"),
      ui::wordButton("art/ui/ui_objectives/complete_blue.png", 220, 80, ui::kBlue, "COMPLETE"),
      greyTab("art/ui/ui_objectives/current_gray.png", "CURRENT"),
      greyTab("art/ui/ui_objectives/complete_gray.png", "COMPLETE"),
      {"art/ui/ui_objectives/obj_blank.png", 64, 64, Sizing::Natural, [](const DrawContext& c) { checkBox(c, false); }},
      {"art/ui/ui_objectives/obj_check.png", 64, 64, Sizing::Natural, [](const DrawContext& c) { checkBox(c, true); }},
      {"art/ui/ui_objectives/obj_header.png", 768, 174, Sizing::Drawn, header},
  };
}

}  // namespace artgen

// Crash captions: a burst behind a big word.

#include <cmath>

#include "art.hpp"
#include "caption.hpp"
#include "style.hpp"

namespace artgen {
namespace {

namespace pal = palette;

// Walks points * 2 vertices around an ellipse, alternating full radius with 0.72 of it. With 14
// points that is 28 vertices, one each 180/14 = 12.9 degrees, starting with a tip at the right.
void burst(cairo_t* cr, Point m, double rx, double ry, int points, Colour fill, Colour edge) {
  for (int i = 0; i < points * 2; ++i) {
    const double a = i * kPi / points;
    const double r = i % 2 ? 0.72 : 1.0;
    const double x = m.x + std::cos(a) * rx * r;
    const double y = m.y + std::sin(a) * ry * r;
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  fillAndStroke(cr, fill, edge, 8);
}

// The closure keeps `word` as a pointer, so the text must outlive the returned ImageArt; the
// string literals passed below do.
ImageArt failCaption(const char* file, const char* word, Colour burstFill, Colour letters) {
  return {std::string("art/ui/") + file, 558, 459, Sizing::Drawn, [=](const DrawContext& c) {
            const Point m{c.width / 2, c.height / 2};
            // The burst goes down first, since the caption is centred on the same point and must
            // cover it.
            burst(c.cr, m, c.width * 0.48, c.height * 0.46, 14, burstFill, pal::kInk);
            caption(c, word, c.width * 0.84, c.height * 0.34, m, letters, pal::kInk);
          }};
}

}  // namespace

std::vector<ImageArt> crashImages() {
  return {
      failCaption("fail_crash.png", "CRASH!", rgb(255, 190, 40), pal::kWhite),
      failCaption("fail_wipeout.png", "WIPEOUT!", rgb(80, 170, 230), pal::kWhite),
      failCaption("fail_wrongturn.png", "WRONG TURN!", rgb(240, 90, 60), pal::kWhite),
  };
}

}  // namespace artgen

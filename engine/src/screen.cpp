/*
 * Converts between window, pixel and content coordinates, fitting a kept area whole and centred
 * into the output at one scale.
 */
#include "engine/screen.hpp"

#include <algorithm>

namespace eng {

// Sizes are at least 1, so no division by a window side meets zero.
Screen::Screen(int windowW, int windowH, int pixelW, int pixelH, const Bounds& kept)
    : windowW_(std::max(1, windowW)),
      windowH_(std::max(1, windowH)),
      pixelW_(std::max(1, pixelW)),
      pixelH_(std::max(1, pixelH)) {
  keep(kept);
}

void Screen::keep(const Bounds& area) {
  kept_ = area;
  // The smaller ratio wins: 800x600 pixels for a 320x480 area give min(2.5, 1.25) = 1.25. The 400
  // spare pixels across are halved, which puts originX_ 160 units left of xMin.
  ppu_ = std::min(pixelW_ / area.width(), pixelH_ / area.height());
  originX_ = area.xMin - (pixelW_ - area.width() * ppu_) / 2 / ppu_;
  originY_ = area.yMin - (pixelH_ - area.height() * ppu_) / 2 / ppu_;
}

Vec2 Screen::windowToContent(double wx, double wy) const {
  const double px = wx * pixelW_ / windowW_;
  const double py = wy * pixelH_ / windowH_;
  return {px / ppu_ + originX_, py / ppu_ + originY_};
}

Affine Screen::contentToPixels() const { return {ppu_, 0, 0, ppu_, -originX_ * ppu_, -originY_ * ppu_}; }

}  // namespace eng

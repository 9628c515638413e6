#include "engine/screen.hpp"

#include <algorithm>

namespace eng {

Screen::Screen(int windowW, int windowH, int pixelW, int pixelH)
    : windowW_(std::max(1, windowW)),
      windowH_(std::max(1, windowH)),
      pixelW_(std::max(1, pixelW)),
      pixelH_(std::max(1, pixelH)),
      ppu_(std::min(pixelW_ / kContentWidth, pixelH_ / kContentHeight)),
      originX_(-(pixelW_ - kContentWidth * ppu_) / 2 / ppu_),
      originY_(-(pixelH_ - kContentHeight * ppu_) / 2 / ppu_) {}

Vec2 Screen::windowToContent(double wx, double wy) const {
  const double px = wx * pixelW_ / windowW_;
  const double py = wy * pixelH_ / windowH_;
  return {px / ppu_ + originX_, py / ppu_ + originY_};
}

Affine Screen::contentToPixels() const {
  return {ppu_, 0, 0, ppu_, -originX_ * ppu_, -originY_ * ppu_};
}

}  // namespace eng

#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace eng {

inline constexpr double kContentWidth = 640;
inline constexpr double kContentHeight = 960;

inline constexpr Bounds kContentArea{0, 0, kContentWidth, kContentHeight};

// Letterbox metrics: an area of content units kept whole in a window of any
// size, scaled uniformly by min(W / area width, H / area height) and centred
// on the area's centre. The area is the 640 x 960 content unless a screen laid
// out for another window asks to keep more of it in view.
class Screen {
 public:
  // A window exactly the content's size.
  Screen() : Screen(640, 960) {}
  Screen(int windowW, int windowH) : Screen(windowW, windowH, windowW, windowH) {}
  // Window size in its own units (what input events use) and in drawable
  // pixels (more on high-density displays).
  Screen(int windowW, int windowH, int pixelW, int pixelH, const Bounds& kept = kContentArea);

  int windowWidth() const { return windowW_; }
  int windowHeight() const { return windowH_; }
  int pixelWidth() const { return pixelW_; }

  double pixelsPerUnit() const { return ppu_; }
  // Content coordinates of the window's top-left corner: zero or negative
  // while the kept area holds the content.
  double screenOriginX() const { return originX_; }
  double screenOriginY() const { return originY_; }
  // Content units across the whole window, margins included.
  double visibleWidth() const { return pixelW_ / ppu_; }
  double visibleHeight() const { return pixelH_ / ppu_; }
  // The whole window in content units; it holds the kept area.
  Bounds visibleArea() const { return {originX_, originY_, originX_ + visibleWidth(), originY_ + visibleHeight()}; }
  const Bounds& keptArea() const { return kept_; }
  void keep(const Bounds& area);

  // Window coordinates (event units) to content units.
  Vec2 windowToContent(double wx, double wy) const;
  // Content units to drawable pixels.
  Affine contentToPixels() const;

  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color c) { background_ = c; }

 private:
  int windowW_;
  int windowH_;
  int pixelW_;
  int pixelH_;
  Bounds kept_;
  double ppu_ = 1;
  double originX_ = 0;
  double originY_ = 0;
  Color background_ = Color::rgba(0, 0, 0);
};

}  // namespace eng

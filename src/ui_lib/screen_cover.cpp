#include "src/ui_lib/screen_cover.hpp"

#include <algorithm>

namespace rw {

eng::Ref<eng::Rect> screenCover(eng::Display& display, eng::Group& parent, double w, double h,
                                eng::Vec2 parentOrigin) {
  const eng::Bounds visible = display.screenForLayout().visibleArea();
  const double coverW = std::max(w, visible.width());
  const double coverH = std::max(h, visible.height());
  const double cx = visible.centerX() - parentOrigin.x;
  const double cy = visible.centerY() - parentOrigin.y;
  return display.newRect(cx - coverW / 2, cy - coverH / 2, coverW, coverH, &parent);
}

}  // namespace rw

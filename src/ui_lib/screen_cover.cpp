/*
 * Makes a rectangle that every layout pass rescales and recentres over the visible area.
 */
#include "src/ui_lib/screen_cover.hpp"

#include <algorithm>

namespace rw {

eng::Ref<eng::Rect> screenCover(eng::Display& display, ScreenLayout& layout, eng::Group& parent, CoverSize size,
                                eng::Vec2 parentOrigin) {
  eng::Ref<eng::Rect> cover = display.newRect(0, 0, size.w, size.h, &parent);
  // Scaled about its centre: a rectangle keeps the size it is made at.
  layout.place<eng::Rect>(display, cover, [size, parentOrigin](eng::Rect& rect, const eng::Screen& screen) {
    const eng::Bounds visible = screen.visibleArea();
    // Each axis scales separately and never below 1: with w 100 and margin 20, a visible width of
    // 180 gives 200 / 100 = 2, and one of 60 gives 1.
    rect.setScale(std::max(size.w, visible.width() + size.margin.x) / size.w,
                  std::max(size.h, visible.height() + size.margin.y) / size.h);
    rect.setPosition(visible.centerX() - parentOrigin.x, visible.centerY() - parentOrigin.y);
  });
  return cover;
}

}  // namespace rw

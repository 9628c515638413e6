#pragma once

#include "engine/display.hpp"
#include "src/ui_lib/screen_layout.hpp"

namespace rw {

// A rectangle of at least w x h centred on the visible screen and holding all
// of it, so that a dimming or a touch guard leaves no band uncovered on a
// screen of another shape; it grows with the screen on a relayout. margin is
// added to the screen's size; parentOrigin is where parent's origin lies, in
// content units.
struct CoverSize {
  double w = 0;
  double h = 0;
  eng::Vec2 margin = {0, 0};
};
eng::Ref<eng::Rect> screenCover(eng::Display& display, ScreenLayout& layout, eng::Group& parent, CoverSize size,
                                eng::Vec2 parentOrigin);

}  // namespace rw

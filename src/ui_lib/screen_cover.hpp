#pragma once

#include "engine/display.hpp"

namespace rw {

// A rectangle of at least w x h centred on the visible screen and holding all
// of it, so that a dimming or a touch guard leaves no band uncovered on a
// screen of another shape. parentOrigin is where parent's origin lies, in
// content units.
eng::Ref<eng::Rect> screenCover(eng::Display& display, eng::Group& parent, double w, double h,
                                eng::Vec2 parentOrigin);

}  // namespace rw

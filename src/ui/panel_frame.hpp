#pragma once

// What the run's panels share beyond the menus' parts: each panel is a display
// group whose origin the run controller puts on the content centre, laid out
// from there (see CentredEdges) out to the edges of the visible screen.

#include <string>

#include "src/ui/title_screen_parts.hpp"
#include "src/ui_lib/screen_layout.hpp"

namespace rw {

// Drawn at w x h and centred on (x, y) of parent. Null when the file is missing.
eng::Ref<eng::Image> placedImage(eng::Display& display, eng::Group& parent, const std::string& path, double w, double h,
                                 double x, double y);

// A single line of white text whose reference point is at (x, y) of parent.
eng::Ref<eng::Text> placedText(eng::Display& display, eng::Group& parent, const std::string& text, const char* font,
                               double size, eng::ReferencePoint point, double x, double y);

// An image button with no label (see imageButton), stretched to w x h and
// centred on (x, y) of parent.
eng::Ref<Button> placedButton(eng::Display& display, eng::Touch& touch, eng::Group& parent, const std::string& img,
                              double w, double h, double x, double y, ButtonCallback onEnd);

// Puts a part of a panel where at() says on the visible screen, now and after
// every resize.
void pinToEdges(eng::Display& display, ScreenLayout& layout, const eng::Ref<eng::DisplayObject>& part,
                std::function<eng::Vec2(const CentredEdges&)> at);

// A button callback that runs handler on the panel while it is still there,
// holding it for the call (the handlers end their panel).
template <class Panel>
ButtonCallback callOn(Panel& panel, void (Panel::*handler)()) {
  return [self = weakSelf(panel), handler](const eng::TouchEvent&) {
    if (const eng::Ref<Panel> held = self.lock()) (held.get()->*handler)();
  };
}

}  // namespace rw

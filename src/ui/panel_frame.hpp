#pragma once

// What the run's panels share: each is a display group whose origin the run
// controller puts on the content centre, laid out from there out to the edges
// of the visible screen (letterbox margins included).

#include <initializer_list>
#include <string>

#include "engine/display.hpp"
#include "engine/touch.hpp"
#include "src/ui_lib/button.hpp"

namespace rw {

inline constexpr const char* kFontBlack = Button::kFont;
inline constexpr const char* kFontBold = "HelveticaNeueLTCom-Bd";
inline constexpr const char* kFontRoman = "HelveticaNeueLTCom-Roman";

// The visible screen's edges, in the coordinates of a group at the content centre.
struct PanelEdges {
  double left;
  double right;
  double top;
  double bottom;
};

PanelEdges panelEdges(const eng::Screen& screen);

// Drawn at w x h and centred on (x, y) of parent. Null when the file is missing.
eng::Ref<eng::Image> placedImage(eng::Display& display, eng::Group& parent, const std::string& path, double w,
                                 double h, double x, double y);

// A single line of white text whose reference point is at (x, y) of parent.
eng::Ref<eng::Text> placedText(eng::Display& display, eng::Group& parent, const std::string& text,
                               const char* font, double size, eng::ReferencePoint point, double x, double y);

// An image-and-text push button with no label (its words are in its image),
// the image stretched to w x h, centred on (x, y) of parent.
eng::Ref<Button> faceButton(eng::Display& display, eng::Touch& touch, eng::Group& parent, const std::string& img,
                            double w, double h, double x, double y, ButtonCallback onEnd);

// A button callback that runs handler on the panel while it is still there,
// holding it for the call (the handlers end their panel).
template <class Panel>
ButtonCallback callOn(Panel& panel, void (Panel::*handler)()) {
  const eng::WeakRef<Panel> self = std::static_pointer_cast<Panel>(panel.shared_from_this());
  return [self, handler](const eng::TouchEvent&) {
    if (const eng::Ref<Panel> held = self.lock()) (held.get()->*handler)();
  };
}

// Releases each button still held and forgets it.
void releaseButtons(std::initializer_list<eng::Ref<Button>*> buttons);

}  // namespace rw

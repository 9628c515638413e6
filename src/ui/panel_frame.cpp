/*
 * Places pictures, text and buttons on a panel in the panel's own coordinates. Fixed parts are
 * made at the origin and then moved to their spot, while parts that follow the screen's edges are
 * handed to the ScreenLayout with a function that works out their place.
 */
#include "src/ui/panel_frame.hpp"

#include <utility>

namespace rw {

eng::Ref<eng::Image> placedImage(eng::Display& display, eng::Group& parent, const std::string& path, double w, double h,
                                 double x, double y) {
  eng::Ref<eng::Image> image = display.newImageRect(path, w, h, 0, 0, &parent);
  if (image) image->setPosition(x, y);
  return image;
}

eng::Ref<eng::Text> placedText(eng::Display& display, eng::Group& parent, const std::string& text, const char* font,
                               double size, eng::ReferencePoint point, double x, double y) {
  eng::Ref<eng::Text> made = textAt(display, parent, text, font, size, 0, 0);
  // Set before the position, so that (x, y) places the chosen point of the text.
  made->setReferencePoint(point);
  made->setPosition(x, y);
  return made;
}

void pinToEdges(eng::Display& display, ScreenLayout& layout, const eng::Ref<eng::DisplayObject>& part,
                std::function<eng::Vec2(const CentredEdges&)> at) {
  // The layout works with an eng::Screen; this wrapper turns it into distances from the content
  // centre before asking at().
  layout.placeAt(display, part,
                 [at = std::move(at)](const eng::Screen& screen) { return at(CentredEdges::of(screen)); });
}

eng::Ref<Button> placedButton(eng::Display& display, eng::Touch& touch, eng::Group& parent, const std::string& img,
                              double w, double h, double x, double y, ButtonCallback onEnd) {
  eng::Ref<Button> button = imageButton(display, touch, img, w, h, std::move(onEnd));
  parent.insert(button);
  button->setPosition(x, y);
  return button;
}

}  // namespace rw

#include "src/ui/panel_frame.hpp"

#include <utility>

namespace rw {

PanelEdges panelEdges(const eng::Screen& screen) {
  const double left = screen.screenOriginX() - eng::kContentWidth / 2;
  const double top = screen.screenOriginY() - eng::kContentHeight / 2;
  return {left, left + screen.visibleWidth(), top, top + screen.visibleHeight()};
}

eng::Ref<eng::Image> placedImage(eng::Display& display, eng::Group& parent, const std::string& path, double w,
                                 double h, double x, double y) {
  eng::Ref<eng::Image> image = display.newImageRect(path, w, h, 0, 0, &parent);
  if (image) image->setPosition(x, y);
  return image;
}

eng::Ref<eng::Text> placedText(eng::Display& display, eng::Group& parent, const std::string& text,
                               const char* font, double size, eng::ReferencePoint point, double x, double y) {
  eng::Ref<eng::Text> made = display.newText({.text = text, .font = font, .fontSize = size}, &parent);
  made->setReferencePoint(point);
  made->setPosition(x, y);
  return made;
}

eng::Ref<Button> faceButton(eng::Display& display, eng::Touch& touch, eng::Group& parent, const std::string& img,
                            double w, double h, double x, double y, ButtonCallback onEnd) {
  BtnOptions options;
  options.btnType = BtnType::imgtext;
  options.img = img;
  options.width = w;
  options.height = h;
  options.onEnd = std::move(onEnd);
  eng::Ref<Button> button = Button::create(display, touch, options);
  parent.insert(button);
  button->setPosition(x, y);
  return button;
}

void releaseButtons(std::initializer_list<eng::Ref<Button>*> buttons) {
  for (eng::Ref<Button>* button : buttons) {
    if (*button) (*button)->cleanUp();
    button->reset();
  }
}

}  // namespace rw

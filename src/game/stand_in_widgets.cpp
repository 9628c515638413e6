/*
 * Creates the two widgets as empty groups on the display's stage; the button also gets its face
 * image as a child, so moving or removing the group takes the image along.
 */
#include "src/game/stand_in_widgets.hpp"

namespace rw::stand_in {

eng::Ref<MessageWidget> MessageWidget::create(eng::Display& display) {
  auto widget = std::make_shared<MessageWidget>(Pass{});
  display.stage()->insert(widget);
  return widget;
}

eng::Ref<PushButton> PushButton::create(eng::Display& display, const std::string& upImage) {
  auto button = std::make_shared<PushButton>(Pass{});
  display.stage()->insert(button);
  display.newImage(upImage, 0, 0, button.get());
  return button;
}

}  // namespace rw::stand_in

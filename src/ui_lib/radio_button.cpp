/*
 * Builds a radio button from two images or two rectangles and turns a beginning touch into a
 * selection. The selection has no field of its own: it is read back from whether the down look is
 * visible.
 */
#include "src/ui_lib/radio_button.hpp"

namespace rw {

eng::Ref<RadioButton> RadioButton::create(eng::Display& display, eng::Touch& touch,
                                          const std::optional<ButtonOptions>& options) {
  auto button = std::make_shared<RadioButton>(Pass{}, touch);
  if (options) button->build(display, *options);
  return button;
}

void RadioButton::build(eng::Display& display, const ButtonOptions& options) {
  onSelect_ = options.onSelect;
  auto normal = buildLook(display, options, false);
  auto down = buildLook(display, options, true);
  setLooks(std::move(normal), std::move(down));
  // Must follow setLooks, which shows the normal look and would undo it.
  if (options.isDefault) setState(RadioState::selected);
}

eng::Ref<eng::DisplayObject> RadioButton::buildLook(eng::Display& display, const ButtonOptions& options, bool down) {
  if (options.img && options.down_img) {
    auto image = display.newImage(down ? *options.down_img : *options.img, 0, 0, this);
    if (image) image->setPosition(0, 0);
    return image;
  }
  auto rect = display.newRect(-options.width / 2, -options.height / 2, options.width, options.height, this);
  rect->setFillColor(down ? options.down_color : options.color);
  rect->setStrokeColor(options.stroke_color);
  rect->setStrokeWidth(options.stroke);
  return rect;
}

bool RadioButton::onTouch(const eng::TouchEvent& event) {
  // Tested before the phase, so later events of the selecting touch that arrive here are consumed
  // too.
  if (isSelected()) return true;
  if (event.phase != eng::TouchPhase::began) return false;
  // Set before the callback, which therefore already sees this button as selected.
  setState(RadioState::selected);
  if (onSelect_) onSelect_(*this, event);
  return true;
}

}  // namespace rw

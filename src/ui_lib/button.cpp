/*
 * Builds a push button in one of two forms and carries each press from its start to its end. build
 * makes the looks and hands them to setLooks, which shows the normal one and starts listening;
 * after that onTouch drives everything. hasFocus_, held_ and start_ describe the press in
 * progress, and letGo is the one place that clears the hold, so disable, a straying finger and a
 * release share the same path.
 */
#include "src/ui_lib/button.hpp"

namespace rw {

namespace {

constexpr double kLabelMargin = 40;  // image width beyond the label's, when no width is given

void tint(const ButtonFace& face, int level) {
  const eng::Color c = eng::Color::grey(level);
  if (face.btnImg) face.btnImg->setFillColor(c);
  if (face.text) face.text->setFillColor(c);
}

}  // namespace

// Built in two steps: listening needs shared_from_this, which works once a shared_ptr owns the
// button, so the constructor cannot call build.
eng::Ref<Button> Button::create(eng::Display& display, eng::Touch& touch, const BtnOptions& options) {
  auto button = std::make_shared<Button>(Pass{}, touch, options);
  button->build(display, options);
  return button;
}

Button::Button(Pass p, eng::Touch& touch, const BtnOptions& options)
    : ButtonBase(p, touch), onBegin_(options.onBegin), onEnd_(options.onEnd), allowDrag_(options.allowDrag) {}

void Button::build(eng::Display& display, const BtnOptions& options) {
  if (!options.img) return;
  if (options.btnType == BtnType::imgtext) {
    // One group per look, so image and label are shown and hidden together.
    const auto normal = display.newGroup(this);
    const auto down = display.newGroup(this);
    defaultFace_ = buildFace(display, options, *normal);
    downFace_ = buildFace(display, options, *down);
    tint(downFace_, kPressedTint);
    setLooks(normal, down);
  } else if (options.down_img) {
    defaultFace_.btnImg = display.newImage(*options.img, 0, 0, this);
    downFace_.btnImg = display.newImage(*options.down_img, 0, 0, this);
    for (const auto& image : {defaultFace_.btnImg, downFace_.btnImg}) {
      if (image) image->setPosition(0, 0);
    }
    setLooks(defaultFace_.btnImg, downFace_.btnImg);
  }
}

ButtonFace Button::buildFace(eng::Display& display, const BtnOptions& options, eng::Group& look) {
  ButtonFace face;
  face.btnImg = display.newImage(*options.img, 0, 0, &look);
  eng::TextOptions label;
  label.text = options.text;
  label.font = kFont;
  label.fontSize = options.textSize;
  face.text = display.newText(label, &look);
  face.text->setPosition(0, 0);
  if (face.btnImg) {
    const double w = face.btnImg->width();
    const double h = face.btnImg->height();
    // The label is measured first because its width sets the default: a label 100 wide over an
    // image 70 wide scales by (100 + 40) / 70 = 2.
    face.btnImg->setXScale(options.width.value_or(face.text->width() + kLabelMargin) / w);
    if (options.height) face.btnImg->setYScale(*options.height / h);
    face.btnImg->setPosition(0, 0);
  }
  return face;
}

void Button::disable() {
  if (disabled_) return;
  disabled_ = true;
  // Dropping the press brings the normal look back, which is the one tinted next.
  letGo();
  tint(defaultFace_, kPressedTint);
  stopListening();
}

void Button::enable() {
  if (!disabled_) return;
  disabled_ = false;
  tint(defaultFace_, 255);
  listen();
}

void Button::changeImgTxt(const std::string& text) {
  for (const ButtonFace* face : {&defaultFace_, &downFace_}) {
    if (face->text) face->text->setText(text);
  }
}

void Button::letGo() {
  if (!hasFocus_) return;
  touch().releaseFocus(held_);
  hasFocus_ = false;
  showDown(false);
}

bool Button::onTouch(const eng::TouchEvent& event) {
  if (event.phase == eng::TouchPhase::began) {
    // A second finger is refused while one is held, so it cannot replace held_ and start_.
    if (hasFocus_) return false;
    hasFocus_ = true;
    held_ = event.id;
    start_ = {event.x, event.y};
    touch().setFocus(shared_from_this(), event.id);
    showDown(true);
    if (onBegin_) onBegin_(event);
    return true;
  }
  // Only the touch being held is this button's business.
  if (!hasFocus_ || event.id != held_) return false;
  if (event.phase == eng::TouchPhase::moved) {
    const double dx = event.x - start_.x;
    const double dy = event.y - start_.y;
    // Squared distances avoid a root: a move of (12, 0) gives 144 and is kept, (9, 8) gives 145
    // and lets go.
    if (!allowDrag_ && dx * dx + dy * dy > kDragLimit * kDragLimit) letGo();
    return true;
  }
  letGo();
  if (onEnd_) onEnd_(event);
  return true;
}

}  // namespace rw

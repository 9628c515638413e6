#pragma once

#include <functional>
#include <optional>
#include <string>

#include "src/ui_lib/button_base.hpp"

namespace rw {

enum class BtnType { imgtext };

using ButtonCallback = std::function<void(const eng::TouchEvent&)>;

// How a push button is built. Read once, by create, so one record can serve
// several buttons with a few fields changed in between.
//
// Forms:
// - image and text: btnType imgtext with img; the image stretched to width
//   (or to the label's width plus 40) and to height (or its own height), the
//   label on it. Pressed, both are tinted grey 128.
// - two images: img and down_img without btnType; each at its own size.
// Options that select neither form build a button with no looks that takes
// no touches.
//
// Callbacks capture what they act on (the screen, the panel, the run).
struct BtnOptions {
  std::optional<BtnType> btnType = std::nullopt;
  std::optional<std::string> img = std::nullopt;
  std::optional<std::string> down_img = std::nullopt;
  std::string text = {};  // label; "" for none
  double textSize = 32;
  std::optional<double> width = std::nullopt;
  std::optional<double> height = std::nullopt;
  // When a press begins.
  ButtonCallback onBegin = nullptr;
  // When a held press is released or cancelled by the system (not when the
  // finger strays).
  ButtonCallback onEnd = nullptr;
  // Moving the finger never cancels the press.
  bool allowDrag = false;
};

// One look of the image-and-text form: its image and its label. The two-image
// form has no label.
struct ButtonFace {
  eng::Ref<eng::Image> btnImg;
  eng::Ref<eng::Text> text;
};

// The game's push button: holds a touch from press to release and reports the
// release. It consumes every event of the press it holds: a press that strays
// more than 12 units (unless allowDrag) goes back to the normal look and ends
// without onEnd. Other events fall through to what lies below.
//
// The look is restored and the hold cleared before onEnd runs, so onEnd may
// release the button or its owner.
class Button : public ButtonBase {
 public:
  static constexpr double kDragLimit = 12;
  static constexpr int kPressedTint = 128;
  static constexpr const char* kFont = "HelveticaNeueLTCom-BlkCn";

  static eng::Ref<Button> create(eng::Display& display, eng::Touch& touch, const BtnOptions& options = {});
  Button(Pass p, eng::Touch& touch, const BtnOptions& options);

  // The image-and-text form greys its normal look and stops taking touches; a
  // press it holds ends without onEnd.
  void disable();
  void enable();
  // Relabels both looks; the image keeps the width it was built with.
  void changeImgTxt(const std::string& text);

  bool isDisabled() const { return disabled_; }
  bool hasFocus() const { return hasFocus_; }
  const ButtonFace& defaultFace() const { return defaultFace_; }
  const ButtonFace& downFace() const { return downFace_; }

 protected:
  bool onTouch(const eng::TouchEvent& event) override;

 private:
  void build(eng::Display& display, const BtnOptions& options);
  ButtonFace buildFace(eng::Display& display, const BtnOptions& options, eng::Group& look);
  // Drops the press without onEnd.
  void letGo();

  ButtonCallback onBegin_;
  ButtonCallback onEnd_;
  bool allowDrag_;
  bool disabled_ = false;
  bool hasFocus_ = false;
  eng::TouchId held_ = 0;
  eng::Vec2 start_;
  ButtonFace defaultFace_;
  ButtonFace downFace_;
};

}  // namespace rw

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "src/ui_lib/button_base.hpp"

namespace rw {

class RadioButton;

// How a radio button is built. With both images, the looks are the images at
// their own size; otherwise two rectangles of the given size, fills and outline.
struct ButtonOptions {
  std::optional<std::string> img = std::nullopt;       // not selected
  std::optional<std::string> down_img = std::nullopt;  // selected
  double width = 60;
  double height = 60;
  eng::Color color = eng::Color::rgba(255, 255, 255);
  eng::Color down_color = eng::Color::rgba(55, 55, 55);
  eng::Color stroke_color = eng::Color::rgba(0, 0, 0);
  double stroke = 3;
  // Starts selected.
  bool isDefault = false;
  // When a touch selects the button; it gets the button itself.
  std::function<void(RadioButton&, const eng::TouchEvent&)> onSelect = nullptr;
};

enum class RadioState { selected, deselected };

// A two-state dot: a touch that begins on it while it is not selected selects
// it and reports the selection. While selected it swallows every touch that
// reaches it. Only setState takes it back; the owner of a group of dots keeps
// them exclusive. It takes no touch focus.
class RadioButton : public ButtonBase {
 public:
  // Without options: no looks, and it takes no touches.
  static eng::Ref<RadioButton> create(eng::Display& display, eng::Touch& touch,
                                      const std::optional<ButtonOptions>& options);
  RadioButton(Pass p, eng::Touch& touch) : ButtonBase(p, touch) {}

  // Switches the looks; calls nothing.
  void setState(RadioState state) { showDown(state == RadioState::selected); }
  bool isSelected() const { return isDownShown(); }
  // Neither changes the look.
  void disable() { stopListening(); }
  void enable() { listen(); }

 protected:
  bool onTouch(const eng::TouchEvent& event) override;

 private:
  void build(eng::Display& display, const ButtonOptions& options);
  eng::Ref<eng::DisplayObject> buildLook(eng::Display& display, const ButtonOptions& options, bool down);

  std::function<void(RadioButton&, const eng::TouchEvent&)> onSelect_;
};

}  // namespace rw

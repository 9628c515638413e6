#pragma once

// STAND-IN until the message widget and the push button land: just enough of
// their interface for the run controller to place, show, hide and release them.

#include <string>

#include "engine/display.hpp"

namespace rw::stand_in {

class MessageWidget : public eng::Group {
 public:
  static eng::Ref<MessageWidget> create(eng::Display& display);
  explicit MessageWidget(Pass p) : Group(p) {}

  void showMessage(const std::string& text) { lastMessage = text; }
  void resetTimer() {}
  void cleanUp() { removeSelf(); }

  std::string lastMessage;
};

// The pause button's face; it takes no touches until the push button lands.
class PushButton : public eng::Group {
 public:
  static eng::Ref<PushButton> create(eng::Display& display, const std::string& upImage);
  explicit PushButton(Pass p) : Group(p) {}
};

}  // namespace rw::stand_in

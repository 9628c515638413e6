#pragma once

#include "engine/display.hpp"
#include "engine/touch.hpp"

namespace rw {

// What the push button and the radio button share: a display group with a
// normal look and a pressed or selected one (exactly one shown), listening to
// touches on itself. The looks are centred on the group's origin; the owner
// positions the group and inserts it.
class ButtonBase : public eng::Group {
 public:
  ButtonBase(Pass p, eng::Touch& touch) : Group(p), touch_(touch) {}

  // Stops listening, removes the button from the display and drops its looks.
  // Safe to call again; the handle then reports isReleased().
  void cleanUp();

  // Empty on a button built without a form.
  const eng::Ref<eng::DisplayObject>& defaultLook() const { return default_; }
  const eng::Ref<eng::DisplayObject>& downLook() const { return down_; }

 protected:
  // Called once the looks are in; the button listens from then on.
  void setLooks(eng::Ref<eng::DisplayObject> normal, eng::Ref<eng::DisplayObject> down);
  void showDown(bool down);
  bool isDownShown() const { return down_ && down_->isVisible(); }
  // Only a button with looks listens, and never twice.
  void listen();
  void stopListening();
  eng::Touch& touch() { return touch_; }

  // True when the event is consumed.
  virtual bool onTouch(const eng::TouchEvent& event) = 0;

 private:
  eng::Touch& touch_;
  eng::TouchListenerHandle listener_;
  bool listening_ = false;
  eng::Ref<eng::DisplayObject> default_;
  eng::Ref<eng::DisplayObject> down_;
};

}  // namespace rw

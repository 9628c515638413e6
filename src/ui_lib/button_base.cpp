/*
 * Switches a button between its two looks and keeps at most one touch listener registered.
 * setLooks stores the looks, shows the normal one and listens; listening_ turns repeated calls
 * into no-ops.
 */
#include "src/ui_lib/button_base.hpp"

#include <utility>

namespace rw {

void ButtonBase::setLooks(eng::Ref<eng::DisplayObject> normal, eng::Ref<eng::DisplayObject> down) {
  default_ = std::move(normal);
  down_ = std::move(down);
  showDown(false);
  listen();
}

void ButtonBase::showDown(bool down) {
  if (default_) default_->setVisible(!down);
  if (down_) down_->setVisible(down);
}

void ButtonBase::listen() {
  // A button already cleaned up counts as released, so enabling it later registers nothing.
  if (listening_ || !default_ || isReleased()) return;
  // The handler lives in this object's own touch slot, so it cannot outlive it.
  listener_ = touch_.addListener(shared_from_this(), [this](const eng::TouchEvent& e) { return onTouch(e); });
  listening_ = true;
}

void ButtonBase::stopListening() {
  if (!listening_) return;
  touch_.removeListener(listener_);
  listening_ = false;
}

void ButtonBase::cleanUp() {
  stopListening();
  removeSelf();
  default_.reset();
  down_.reset();
}

}  // namespace rw

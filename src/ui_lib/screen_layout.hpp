#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/display.hpp"

namespace rw {

// Parts laid out by the visible screen, laid out again when the window
// changes shape, so that a run and its panels keep one layout through a
// resize and the next run matches them.
class ScreenLayout {
 public:
  template <class T>
  using How = std::function<void(T&, const eng::Screen&)>;

  // Lays part out by the screen now, and again at every relayout while it lives.
  template <class T>
  void place(eng::Display& display, const eng::Ref<T>& part, How<T> how) {
    if (!part) return;
    how(*part, display.screenForLayout());
    add(part, [how = std::move(how)](eng::DisplayObject& obj, const eng::Screen& screen) {
      how(static_cast<T&>(obj), screen);
    });
  }
  // Puts part's reference point where at() says, now and at every relayout.
  void placeAt(eng::Display& display, const eng::Ref<eng::DisplayObject>& part,
               std::function<eng::Vec2(const eng::Screen&)> at) {
    place<eng::DisplayObject>(display, part,
                              [at = std::move(at)](eng::DisplayObject& placed, const eng::Screen& screen) {
                                const eng::Vec2 point = at(screen);
                                placed.setPosition(point.x, point.y);
                              });
  }
  // Every part still shown, laid out again by the screen as it is now.
  void relayout(eng::Display& display);
  void clear() { parts_.clear(); }

 private:
  struct Part {
    std::weak_ptr<eng::DisplayObject> object;
    How<eng::DisplayObject> how;
  };
  void add(const eng::Ref<eng::DisplayObject>& part, How<eng::DisplayObject> how);

  std::vector<Part> parts_;
};

}  // namespace rw

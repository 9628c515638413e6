#include "src/ui_lib/screen_layout.hpp"

#include <algorithm>

namespace rw {
namespace {

template <class Part>
bool gone(const Part& part) {
  const eng::Ref<eng::DisplayObject> object = part.object.lock();
  return !object || object->isReleased();
}

}  // namespace

void ScreenLayout::add(const eng::Ref<eng::DisplayObject>& part, How<eng::DisplayObject> how) {
  // Panels come and go within a run: what they laid out goes with them.
  std::erase_if(parts_, gone<Part>);
  parts_.push_back({part, std::move(how)});
}

void ScreenLayout::relayout(eng::Display& display) {
  std::erase_if(parts_, gone<Part>);
  const eng::Screen& screen = display.screenForLayout();
  // A part may lay out parts of its own again, which adds to the list.
  const std::vector<Part> parts = parts_;
  for (const Part& part : parts) {
    if (const eng::Ref<eng::DisplayObject> object = part.object.lock(); object && !object->isReleased()) {
      part.how(*object, screen);
    }
  }
}

}  // namespace rw

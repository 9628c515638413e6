#pragma once

#include <functional>

#include "engine/screen.hpp"
#include "src/ui_lib/screen_layout.hpp"

namespace rw {

// The visible screen's edges in content units: beyond the content area on
// screens whose shape differs from it (the letterbox margins).
struct ScreenEdges {
  double left;
  double top;
  double right;
  double bottom;
};

inline ScreenEdges screenEdges(const eng::Screen& screen) {
  return {screen.screenOriginX(), screen.screenOriginY(), eng::kContentWidth - screen.screenOriginX(),
          eng::kContentHeight - screen.screenOriginY()};
}

// Puts a heads-up group where at() says on the visible screen, now and after
// every resize.
inline void pinToScreen(eng::Display& display, ScreenLayout& layout, const eng::Ref<eng::Group>& group,
                        std::function<eng::Vec2(const ScreenEdges&)> at) {
  layout.placeAt(display, group, [at = std::move(at)](const eng::Screen& screen) { return at(screenEdges(screen)); });
}

}  // namespace rw

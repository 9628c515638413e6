#pragma once

#include "engine/screen.hpp"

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

}  // namespace rw

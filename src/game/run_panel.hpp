#pragma once

#include <functional>
#include <optional>

#include "engine/group.hpp"
#include "src/game/crash_reason.hpp"

namespace rw {

class Game;

// A panel that a run puts at the top level: the tutorial, the pause panel, the
// tow-truck offer and the score panel. It is its own display group, built
// around its centre (Game places its origin on the content centre). cleanUp()
// releases what it owns and the panel itself, after which isReleased() is true
// and a second cleanUp() does nothing.
class RunPanel : public eng::Group {
 public:
  explicit RunPanel(Pass p) : Group(p) {}
  virtual void cleanUp() = 0;
};

// How a run builds its panels. Each maker builds its panel on the stage; the
// panel reaches the run, and through game.context() the app, by the Game given.
struct RunPanelMakers {
  std::function<eng::Ref<RunPanel>(Game&)> tutorial;
  std::function<eng::Ref<RunPanel>(Game&)> pause;
  std::function<eng::Ref<RunPanel>(Game&)> towOffer;
  // With the crash reason of the run (absent counts as "barrier").
  std::function<eng::Ref<RunPanel>(Game&, std::optional<CrashReason>)> score;
};

// The real tutorial, pause, tow-truck and score panels (src/game/run_panels.cpp).
RunPanelMakers defaultRunPanels();

}  // namespace rw

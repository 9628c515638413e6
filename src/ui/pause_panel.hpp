#pragma once

#include "src/game/run_panel.hpp"
#include "src/ui_lib/button.hpp"

namespace rw {

class Game;

// The overlay of a run the player paused: a dark cover that takes no touches
// (the pause button beneath stays live), "PAUSED", and MENU, RESUME and REPLAY
// along the bottom edge of the screen. Game builds it when it pauses and
// releases it when it unpauses or ends the run; the panel acts only through
// Game.
class PausePanel : public RunPanel {
 public:
  // Built on the stage; Game puts it on the content centre.
  static eng::Ref<PausePanel> create(Game& game);
  PausePanel(Pass p, Game& game);

  // Releases the buttons and the panel; once only.
  void cleanUp() override;
  // Leaves the run for the title scene, then stops the music.
  void onMenu();
  // Signals the paused animations to go on, then unpauses (which releases the panel).
  void onResume();
  // Unpauses, then starts a new run.
  void onReplay();

  const eng::Ref<eng::Rect>& cover() const { return cover_; }
  const eng::Ref<Button>& menuBtn() const { return menuBtn_; }
  const eng::Ref<Button>& resumeBtn() const { return resumeBtn_; }
  const eng::Ref<Button>& replayBtn() const { return replayBtn_; }

 private:
  void build();

  Game& game_;
  eng::Ref<eng::Rect> cover_;
  eng::Ref<Button> menuBtn_;
  eng::Ref<Button> resumeBtn_;
  eng::Ref<Button> replayBtn_;
};

}  // namespace rw

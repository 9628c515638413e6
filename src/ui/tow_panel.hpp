#pragma once

#include "engine/frame_listeners.hpp"
#include "engine/image.hpp"
#include "src/game/run_panel.hpp"

namespace rw {

class Game;

// The tow-truck offer after a crash, for a player who owns one. For
// timerDuration ms a touch on the offer (in any phase, also a finger sliding
// onto it) has the run continued by a tow truck; Skip, or the time running
// out, goes on to the score panel. The yellow bar shrinks toward its left end
// as the time runs. The panel answers only by setting Game's curState; neither
// touch is consumed.
//
// Skip sets Game's skip and the next frame closes the panel. skip is cleared
// when an offer is built and whenever one closes, so a Skip that meets a touch
// on the offer in the same frame cannot close a later offer at once.
class TowPanel : public RunPanel {
 public:
  static constexpr double timerDuration = 3000;  // ms
  // The bar never scales to nothing.
  static constexpr double kMinBarScale = 0.00001;

  // Built on the stage with the clock's time as startTime, its frame work
  // running; Game puts it on the content centre.
  static eng::Ref<TowPanel> create(Game& game);
  TowPanel(Pass p, Game& game);

  // Closes the panel without an answer; once only.
  void cleanUp() override;

  double startTime() const { return startTime_; }
  // Null when the picture is missing.
  const eng::Ref<eng::Image>& towPanelImg() const { return towPanelImg_; }
  const eng::Ref<eng::Image>& truck_timer() const { return truck_timer_; }
  const eng::Ref<eng::Image>& skipImg() const { return skipImg_; }

 private:
  void build();
  void onFrame();
  void accept();

  Game& game_;
  double startTime_;
  eng::Ref<eng::Group> truckGroup_;
  eng::Ref<eng::Image> towPanelImg_;
  eng::Ref<eng::Image> truck_timer_;
  eng::Ref<eng::Image> skipImg_;
};

}  // namespace rw

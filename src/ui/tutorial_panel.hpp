#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/app.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/touch.hpp"
#include "src/app/app_state.hpp"
#include "src/game/run_panel.hpp"
#include "src/ui/title_screen_parts.hpp"
#include "src/ui_lib/radio_button.hpp"

namespace rw {

// The three-page tutorial overlay: pages side by side that the player swipes
// through, a pager of three dots and an arrow once the last page is reached.
// A tap closes it once every page has been seen: from HELP (helpMe set) it
// releases itself and clears helpMe; on a first run it calls tutorialComplete,
// whose owner releases it.
//
// Its creator places it at (-2 ox, -2 oy), ox and oy the letterbox margins; it
// lays itself out 2 ox and 2 oy further on, so that it lands on the content
// area. Its cover takes every touch over the whole visible screen.
class TutorialPanel : public RunPanel {
 public:
  static constexpr int numTutorialPanels = 3;
  static constexpr double kSlideMs = 150;

  static eng::Ref<TutorialPanel> create(eng::App& app, eng::Touch& touch, AppState& appState,
                                        std::function<void()> tutorialComplete);
  TutorialPanel(Pass p, eng::App& app, eng::Touch& touch, AppState& appState, std::function<void()> tutorialComplete);

  // Stops its touch and frame work, releases the pager and removes the panel
  // (a slide under way stops with the strip); afterwards isReleased() is true
  // and a second call does nothing.
  void cleanUp() override;

  // A pager dot chose this page (1 to 3).
  void radioButtonSelect(int page);

  int curTutorialPanel() const { return curTutorialPanel_; }
  const std::array<int, numTutorialPanels>& viewedPanels() const { return viewedPanels_; }
  const eng::Ref<eng::Group>& scrollContainer() const { return scrollContainer_; }
  double beginX() const { return beginX_; }
  double minX() const { return minX_; }
  // Where page p rests in view.
  double restingX(int page) const;
  const std::array<eng::Ref<RadioButton>, numTutorialPanels>& buttons() const { return buttons_; }
  const eng::Ref<eng::Image>& tutorialArrow() const { return tutorialArrow_; }

 private:
  void init();
  void onFrame();
  bool scrollerTouch(const eng::TouchEvent& event);
  // Ends a touch on the strip; false when the panel closed.
  bool endTouch(const eng::TouchEvent& event);
  void slideTo(double x);
  void showPage(int page);
  void selectDot();
  bool allSeen() const;
  void close();

  eng::App& app_;
  eng::Touch& touch_;
  AppState& appState_;
  std::function<void()> tutorialComplete_;
  // The letterbox margins, and the distance from one page to the next.
  double ox_ = 0;
  double oy_ = 0;
  double pageStep_ = 0;

  int curTutorialPanel_ = 1;
  std::array<int, numTutorialPanels> viewedPanels_ = {1, 0, 0};
  eng::Ref<eng::Group> scrollContainer_;
  double beginX_ = 0;
  double maxX_ = 0;
  double minX_ = 0;
  bool isDrag_ = false;
  bool isTap_ = false;
  double startx_ = 0;
  // The touch that began on the strip, while it lasts.
  std::optional<TouchKey> stripTouch_;
  std::array<eng::Ref<RadioButton>, numTutorialPanels> buttons_;
  eng::Ref<eng::Image> tutorialArrow_;
  eng::TouchListenerHandle stripListener_;
  eng::FrameListenerHandle frameListener_;
};

}  // namespace rw

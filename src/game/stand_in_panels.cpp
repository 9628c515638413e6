// STAND-INS for the tutorial, pause panel, tow-truck offer and score panel
// until each lands: a label on the stage; the tutorial closes on a tap. Each
// real panel replaces its line in defaultRunPanels().

#include "engine/touch.hpp"
#include "src/app/app_context.hpp"
#include "src/game/game.hpp"
#include "src/game/run_panel.hpp"

namespace rw {
namespace {

class StandInPanel : public RunPanel {
 public:
  explicit StandInPanel(Pass p) : RunPanel(p) {}

  static eng::Ref<StandInPanel> create(Game& game, const std::string& label) {
    eng::Display& display = game.context().app.display();
    auto panel = std::make_shared<StandInPanel>(Pass{});
    display.stage()->insert(panel);
    eng::Ref<eng::Text> text = display.newText({.text = label, .fontSize = 48}, panel.get());
    text->setPosition(0, 0);
    return panel;
  }

  void cleanUp() override { removeSelf(); }
};

eng::Ref<RunPanel> tutorial(Game& game) {
  eng::Ref<StandInPanel> panel = StandInPanel::create(game, "TUTORIAL");
  eng::Ref<eng::Rect> cover = game.context().app.display().newRect(0, 0, eng::kContentWidth, eng::kContentHeight);
  panel->insert(0, cover);
  cover->setAlpha(0.01);
  game.context().input.touch().addListener(cover, [&game](const eng::TouchEvent& event) {
    if (event.phase == eng::TouchPhase::ended) game.tutorialComplete();
    return true;
  });
  return panel;
}

}  // namespace

RunPanelMakers defaultRunPanels() {
  return {
      tutorial,
      [](Game& game) -> eng::Ref<RunPanel> { return StandInPanel::create(game, "PAUSED"); },
      [](Game& game) -> eng::Ref<RunPanel> { return StandInPanel::create(game, "TOW TRUCK"); },
      [](Game& game, std::optional<CrashReason>) -> eng::Ref<RunPanel> { return StandInPanel::create(game, "GAME OVER"); },
  };
}

}  // namespace rw

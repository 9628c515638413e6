// STAND-INS for the pause panel, tow-truck offer and score panel until each
// lands: a label on the stage. Each real panel replaces its line in
// defaultRunPanels().

#include "engine/touch.hpp"
#include "src/app/app_context.hpp"
#include "src/game/game.hpp"
#include "src/game/run_panel.hpp"
#include "src/ui/tutorial_panel.hpp"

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

}  // namespace

RunPanelMakers defaultRunPanels() {
  return {
      [](Game& game) -> eng::Ref<RunPanel> {
        AppContext& context = game.context();
        return TutorialPanel::create(context.app, context.input.touch(), context.appState,
                                     [&game] { game.tutorialComplete(); });
      },
      [](Game& game) -> eng::Ref<RunPanel> { return StandInPanel::create(game, "PAUSED"); },
      [](Game& game) -> eng::Ref<RunPanel> { return StandInPanel::create(game, "TOW TRUCK"); },
      [](Game& game, std::optional<CrashReason>) -> eng::Ref<RunPanel> { return StandInPanel::create(game, "GAME OVER"); },
  };
}

}  // namespace rw

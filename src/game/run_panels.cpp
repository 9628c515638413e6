// The run's panels: each line of defaultRunPanels() builds the real one.

#include "src/app/app_context.hpp"
#include "src/game/game.hpp"
#include "src/game/run_panel.hpp"
#include "src/ui/defeat_panel.hpp"
#include "src/ui/pause_panel.hpp"
#include "src/ui/tow_panel.hpp"
#include "src/ui/tutorial_panel.hpp"

namespace rw {

// The makers are matched to the fields by position: tutorial, pause, towOffer, score. The first
// three have the same signature, so swapping two of them would still compile and open the wrong
// panel.
RunPanelMakers defaultRunPanels() {
  return {
      [](Game& game) -> eng::Ref<RunPanel> {
        // Unlike the others, this panel gets separate parts of the app and a callback that holds
        // the Game by reference, so the Game must still exist when it is called.
        AppContext& context = game.context();
        return TutorialPanel::create(context.app, context.input.touch(), context.appState,
                                     [&game] { game.tutorialComplete(); });
      },
      [](Game& game) -> eng::Ref<RunPanel> { return PausePanel::create(game); },
      [](Game& game) -> eng::Ref<RunPanel> { return TowPanel::create(game); },
      [](Game& game, std::optional<CrashReason> reason) -> eng::Ref<RunPanel> {
        return DefeatPanel::create(game, reason);
      },
  };
}

}  // namespace rw

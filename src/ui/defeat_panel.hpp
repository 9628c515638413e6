#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/game/crash_reason.hpp"
#include "src/game/run_panel.hpp"
#include "src/ui/defeat_panel_scoring.hpp"
#include "src/ui/title_screen_parts.hpp"
#include "src/ui_lib/button.hpp"

namespace rw {

class Game;
struct PlayerData;

// The score panel that ends a run nobody continues. Building it scores the run
// (src/ui/defeat_panel_scoring.hpp), saves the record and only then draws the
// result with DRIVE AGAIN, MENU and UPGRADES; the first of them released ends
// the panel and hands the run back to Game. It has no frame work and no
// timers.
class DefeatPanel : public RunPanel {
 public:
  // Built on the stage, raised to the front; Game puts it on the content centre.
  // No reason shows the barrier's picture.
  static eng::Ref<DefeatPanel> create(Game& game, std::optional<CrashReason> theReason);
  DefeatPanel(Pass p, Game& game);

  // Releases the buttons and the panel; once only.
  void cleanUp() override;
  void onDriveAgain();
  void onMenu();
  void onUpgrades();

  // The crash picture shown.
  static std::string imgSrcFor(std::optional<CrashReason> theReason);
  // Every other picture the panel shows, as it asks for them: decoded ahead,
  // they let the panel be built within a frame.
  static std::vector<eng::ImageUse> art();
  const std::string& imgSrc() const { return imgSrc_; }
  const RunScore& result() const { return result_; }
  const eng::Ref<Button>& driveAgainBtn() const { return driveAgainBtn_; }
  const eng::Ref<Button>& menuBtn() const { return menuBtn_; }
  const eng::Ref<Button>& upgradesBtn() const { return upgradesBtn_; }

 private:
  void score();
  void savePlayerData();
  void drawPanel();
  void drawRows();
  void drawButtons(const CentredEdges& edges);

  Game& game_;
  PlayerData& player_data_;
  std::string imgSrc_;
  RunScore result_;
  eng::Ref<Button> driveAgainBtn_;
  eng::Ref<Button> menuBtn_;
  eng::Ref<Button> upgradesBtn_;
};

}  // namespace rw

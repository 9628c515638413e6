#include "src/app/app_context.hpp"
#include "src/game/game.hpp"
#include "src/game/run_art.hpp"
#include "src/ui/defeat_panel.hpp"

namespace rw {

void Game::keepRunArtReady(bool wanted) {
  // The title shows none of a crash.
  crashArt_.clear();
  crashPicture_.clear();
  const std::optional<PlayerData>& record = context_.appState.player_data;
  if (!wanted || !record || record->tutorialComplete == 0) {
    runArtFor_.reset();
    runArt_.clear();
    return;
  }
  if (runArtFor_ && runArtFor_->first == record->equipedVehic && runArtFor_->second == record->busPassCount) return;
  runArtFor_.emplace(record->equipedVehic, record->busPassCount);
  // Taken before the old set goes, so what both share is not decoded again.
  std::vector<eng::Ref<eng::Texture>> art = display().prefetch(runArt(*record));
  runArt_ = std::move(art);
}

void Game::keepCrashArtReady() {
  if (crashArt_.empty()) crashArt_ = display().prefetch(crashArt());
}

void Game::holdScorePicture(CrashReason reason) {
  crashPicture_ = display().prefetch({{DefeatPanel::imgSrcFor(reason), true}});
}

}  // namespace rw

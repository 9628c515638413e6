/*
 * Lists the pictures a run and a crash need, so that they can be fetched ahead of time. runArt
 * walks the level's objects, the factory's records and tables and a hand-written set of interface
 * files, then appends crashArt. Nothing is loaded here and repeated entries are kept. Game
 * rebuilds the run list only when the equipped vehicle or the bus pass count changes, so any
 * further player field read here must also join that check.
 */
#include "src/game/run_art.hpp"

#include <string>

#include "data/level_data/flood_drive_data.hpp"
#include "data/objects/road_tile_factory.hpp"
#include "engine/sheet.hpp"
#include "src/game/behavior/animation_sheet.hpp"
#include "src/game/behavior/player_fail_message.hpp"
#include "src/types/road_tile_types.hpp"
#include "src/ui/defeat_panel.hpp"

namespace rw {
namespace {

// Collects the uses in call order. sized and natural differ only in the flag stored with the path.
struct ArtList {
  std::vector<eng::ImageUse> uses;

  void sized(std::string path) { uses.push_back({std::move(path), true}); }
  void natural(std::string path) { uses.push_back({std::move(path), false}); }
  // A definition holding just the name is enough to ask for the sheet's image path; its other two
  // parts stay empty.
  void sheet(std::string_view dottedName) { natural(eng::SheetDef{std::string(dottedName), {}, {}}.imagePath()); }

  void record(const ObjectRecord& r, const PlayerData& player) {
    // Only an img ending in .png is taken as a picture file. Having imgRectW decides between sized
    // and natural, and one record can add an img, a tileImg and a sheet.
    if (r.img && r.img->ends_with(".png")) {
      if (r.imgRectW) {
        sized(*r.img);
      } else {
        natural(*r.img);
      }
    }
    if (r.tileImg) sized(*r.tileImg);
    // The player's record (the one with a ride) wears the equipped vehicle.
    if (r.sprite) sheet(r.ride_name ? vehicleSheet(player.equipedVehic, *r.sprite) : *r.sprite);
  }
};

}  // namespace

std::vector<eng::ImageUse> runArt(const PlayerData& player) {
  ArtList art;
  for (const ObjectRecord& r : floodDriveData().objects) art.record(r, player);
  for (std::string_view tile : {kStraightImage, kTurnImage, kDeadEndImage, kStartLineImage})
    art.sized(std::string(tile));
  namespace factory = roadTileFactory;
  // The six obstacle makers here are those the obstacle pool builds from, so a new kind there
  // needs its maker added here too.
  for (const ObjectRecord& r : {factory::newTurnArea(), factory::newCoin(), factory::newPuddle(), factory::newTree(),
                                factory::newStreetlamp(), factory::newTrash(), factory::newDumper()}) {
    art.record(r, player);
  }
  // These are the tables the decoration pool builds from, so a new row is covered without a change
  // here.
  for (const auto& rows : {factory::getBillboardData(), factory::getBuildingData()}) {
    for (const DecorationRow& row : rows) art.sized(row.src);
  }
  for (const MiscDecorationRow& row : factory::getMiscDecorationData()) art.sized(row.src);

  // The HUD.
  art.natural("art/ui/pauseBtnUp.png");
  art.natural("art/ui/pauseBtnDn.png");
  for (int n = 1; n <= 4; ++n) art.sized("art/ui/countdown_" + std::to_string(n) + ".png");
  art.sized("art/ui/speedometer/speedometer.png");
  art.sized("art/ui/speedometer/pointer.png");
  art.sized("art/ui/rainGauge/rain_cloud.png");
  art.sized("art/ui/rainGauge/raingauge.png");
  art.sheet("art.ui.rainGauge.waterdrop_splashes.waterdropSplashes");
  art.sheet("art.ui.rainGauge.waterdrops.waterdrops");
  art.sized("art/ui/ui_score/score_bg.png");
  art.sized("art/ui/mascot_base.png");
  art.natural("art/player/flood.png");
  art.natural("art/player/flood_top.png");
  // A pass used up shows level 0 from the next run on.
  for (std::int64_t level : {player.busPassCount, std::int64_t{0}}) {
    art.sized("art/ui/busPassIndicators/busPassLevel" + std::to_string(level) + ".png");
  }

  // The rescues and the run's panels.
  art.sized("art/ui/busPassIndicators/bus.png");
  art.sized("art/ui/towtruck_sprite.png");
  for (const char* part : {"art/ui/Tow_Panel.png", "art/ui/tow_yellow.png", "art/ui/skip_btn.png"}) art.sized(part);
  for (const char* face : {"art/ui/ui_score/menu.png", "art/ui/resume.png", "art/ui/replay.png"}) art.natural(face);
  for (eng::ImageUse& use : crashArt()) art.uses.push_back(std::move(use));
  return art.uses;
}

// Takes no player, so the list does not depend on the vehicle or pass. The score panel's picture
// of the reason is fetched separately, by Game::holdScorePicture.
std::vector<eng::ImageUse> crashArt() {
  std::vector<eng::ImageUse> uses = DefeatPanel::art();
  for (const CrashReason reason : {CrashReason::tree, CrashReason::wave, CrashReason::barrier}) {
    uses.push_back({failPicture(reason), true});
  }
  return uses;
}

}  // namespace rw

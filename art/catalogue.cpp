/*
 * Pairs the dotted name of each sheet with the function that builds it, so a sheet can be looked
 * up by text without its layout being worked out beforehand.
 */
#include "art/catalogue.hpp"

namespace rw::art {

// C++ runs a local static's initialiser once even when several threads arrive together, so callers
// share one registry and need no lock.
const eng::SheetRegistry& sheetCatalogue() {
  // Each laid out when first asked for: the vehicles' layouts are a search.
  static const eng::SheetRegistry registry(std::vector<eng::SheetRegistry::Entry>{
      {"art.player.Van_Sprite_Sheet_Small", vanSpriteSheetSmall},
      {"art.player.Sedan_Sprite_Sheet_Small", sedanSpriteSheetSmall},
      {"art.player.Sportscar_Sprite_Sheet_Small", sportscarSpriteSheetSmall},
      {"art.player.Tire_Sprite_Sheet_Small", tireSpriteSheetSmall},
      {"art.player.Smoke_Sprite_Sheet", smokeSpriteSheet},
      {"art.obstacles.Coin_Sprite_Sheet", coinSpriteSheet},
      {"art.obstacles.trash", trash},
      {"art.obstacles.dumper@0_75", dumper075},
      {"art.ui.rainGauge.waterdrops.waterdrops", waterdrops},
      {"art.ui.rainGauge.waterdrop_splashes.waterdropSplashes", waterdropSplashes},
  });
  return registry;
}

}  // namespace rw::art

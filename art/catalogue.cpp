#include "art/catalogue.hpp"

namespace rw::art {

const eng::SheetRegistry& sheetCatalogue() {
  static const eng::SheetRegistry registry({
      vanSpriteSheetSmall(),
      sedanSpriteSheetSmall(),
      sportscarSpriteSheetSmall(),
      tireSpriteSheetSmall(),
      smokeSpriteSheet(),
      coinSpriteSheet(),
      trash(),
      dumper075(),
      waterdrops(),
      waterdropSplashes(),
  });
  return registry;
}

}  // namespace rw::art

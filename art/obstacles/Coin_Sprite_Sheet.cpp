#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef coinSpriteSheet() {
  SetSpec gold;
  gold.name = "coin_Gold";
  gold.loop = eng::SheetLoop::Repeat;
  gold.xReference = -1;
  gold.yReference = -1.5;
  gold.source = {82, 77};
  gold.unscaled = {0, 1, 82, 76};
  // Face, three-quarter, edge, three-quarter: the narrow turns are trimmed.
  gold.images = {
      {{0, 1, 82, 76}, eng::SheetPoint{142, 0}},
      {{12, 1, 58, 76}, std::nullopt},
      {{32, 1, 18, 76}, std::nullopt},
      {{12, 1, 58, 76}, std::nullopt},
  };
  gold.sequence = holdEach(4, 3);

  SetSpec collect;
  collect.name = "coin_Collect";
  collect.loop = eng::SheetLoop::Once;
  collect.xReference = -3;
  collect.yReference = -1;
  collect.source = {82, 74};
  collect.unscaled = {0, 0, 82, 74};
  collect.images = sameRect(collect.unscaled, 5);
  collect.sequence = eachOnce(5);

  SheetSpec sheet;
  sheet.name = "art.obstacles.Coin_Sprite_Sheet";
  sheet.loadOrder = {"coin_Gold", "coin_Collect"};
  sheet.sets = {gold, collect};
  sheet.maxWidth = 256;
  return buildSheet(sheet);
}

}  // namespace rw::art

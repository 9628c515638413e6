#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef tireSpriteSheetSmall() {
  SetSpec water;
  water.name = "Tire_water";
  water.loop = eng::SheetLoop::Once;
  water.xReference = -1;
  water.yReference = -9;
  water.source = {112, 168};
  water.unscaled = {0, 0, 112, 168};
  water.images = {{{0, 0, 112, 168}, eng::SheetPoint{0, 0}}};
  water.sequence = {0};

  SetSpec still = water;
  still.name = "Tire_Static";
  still.xReference = -2;
  still.yReference = -8;
  still.images = {{{0, 0, 112, 168}, eng::SheetPoint{112, 0}}};

  SetSpec splashes;
  splashes.name = "Tire_Splashes";
  splashes.loop = eng::SheetLoop::Once;
  splashes.xReference = 52;
  splashes.yReference = -7.5;
  splashes.source = {22, 177};
  splashes.unscaled = {3, 4, 19, 173};
  splashes.images = sameRect(splashes.unscaled, 4);
  splashes.sequence = holdEach(4, 2);

  SheetSpec sheet;
  sheet.name = "art.player.Tire_Sprite_Sheet_Small";
  sheet.loadOrder = {"Tire_Static", "Tire_water", "Tire_Splashes"};
  sheet.sets = {water, still, splashes};
  sheet.maxWidth = 320;
  return buildSheet(sheet);
}

}  // namespace rw::art

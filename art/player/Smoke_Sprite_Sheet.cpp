#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef smokeSpriteSheet() {
  SetSpec smoking;
  smoking.name = "Car_Crash_Smoking";
  smoking.loop = eng::SheetLoop::Repeat;
  smoking.xReference = -35;
  smoking.yReference = -36;
  smoking.source = {68, 68};
  smoking.unscaled = {13, 5, 28, 28};
  // The plume starts as one small puff; later pictures fill the frame.
  smoking.images = sameRect({0, 0, 68, 68}, 20);
  smoking.images.front().inSource = smoking.unscaled;
  smoking.sequence = eachOnce(20);

  SheetSpec sheet;
  sheet.name = "art.player.Smoke_Sprite_Sheet";
  sheet.loadOrder = {"Car_Crash_Smoking"};
  sheet.sets = {smoking};
  sheet.maxWidth = 512;
  return buildSheet(sheet);
}

}  // namespace rw::art

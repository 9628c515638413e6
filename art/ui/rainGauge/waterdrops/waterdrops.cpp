#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef waterdrops() {
  SetSpec drops;
  drops.name = "waterdrops";
  drops.loop = eng::SheetLoop::Repeat;
  drops.xReference = -56.5;
  drops.yReference = -79;
  drops.source = {75, 152};
  drops.unscaled = {0, 22, 65, 117};
  drops.images = sameRect(drops.unscaled, 10);
  drops.sequence = eachOnce(10);

  SheetSpec sheet;
  sheet.name = "art.ui.rainGauge.waterdrops.waterdrops";
  sheet.loadOrder = {"waterdrops"};
  sheet.sets = {drops};
  sheet.maxWidth = 340;
  return buildSheet(sheet);
}

}  // namespace rw::art

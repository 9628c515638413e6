#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef waterdropSplashes() {
  SetSpec splashes;
  splashes.name = "watersplashes";
  splashes.loop = eng::SheetLoop::Repeat;
  splashes.xReference = -15;
  splashes.yReference = -2.5;
  splashes.source = {34, 9};
  splashes.unscaled = {0, 0, 34, 9};
  splashes.images = sameRect(splashes.unscaled, 10);
  splashes.sequence = eachOnce(10);

  SheetSpec sheet;
  sheet.name = "art.ui.rainGauge.waterdrop_splashes.waterdropSplashes";
  sheet.loadOrder = {"watersplashes"};
  sheet.sets = {splashes};
  sheet.maxWidth = 110;
  return buildSheet(sheet);
}

}  // namespace rw::art

#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef trash() {
  SetSpec drain;
  drain.name = "Trash_Drain_V1";
  drain.frameRate = 60;
  drain.loop = eng::SheetLoop::Once;
  drain.xReference = 0.5;
  drain.yReference = -1.5;
  drain.source = {91, 113};
  drain.unscaled = {0, 3, 89, 110};
  // The last picture is the bare grate left after the trash swirls away.
  drain.images = sameRect(drain.unscaled, 8);
  drain.images.back() = {{34, 10, 40, 91}, eng::SheetPoint{466, 244}};
  drain.sequence = eachOnce(8);
  drain.playsWholeList = true;

  SetSpec waiting;
  waiting.name = "Trash_loop_V1";
  waiting.loop = eng::SheetLoop::Repeat;
  waiting.xReference = 2.5;
  waiting.yReference = -2;
  waiting.source = {95, 122};
  waiting.unscaled = {0, 0, 95, 122};
  waiting.images = sameRect(waiting.unscaled, 13);
  waiting.sequence = eachOnce(13);
  waiting.sequence.insert(waiting.sequence.end(), 2, 12);

  SheetSpec sheet;
  sheet.name = "art.obstacles.trash";
  sheet.loadOrder = {"Trash_loop_V1", "Trash_Drain_V1"};
  sheet.sets = {drain, waiting};
  sheet.maxWidth = 512;
  return buildSheet(sheet);
}

}  // namespace rw::art

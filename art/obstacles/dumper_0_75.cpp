#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

// Stored at three quarters of the art's size; the unscaled rectangle keeps the
// art's own 235 x 219.
eng::SheetDef dumper075() {
  SetSpec out;
  out.name = "dumper_out_v2";
  out.frameRate = 60;
  out.loop = eng::SheetLoop::Once;
  out.xReference = -94.5;
  out.yReference = -90.5;
  out.source = {177, 165};
  out.unscaled = {0, 0, 235, 219};
  // Flash, the dumper caught in it (held three frames), the pile left behind.
  out.images = sameRect({0, 0, 177, 165}, 3);
  out.images.back() = {{0, 31, 92, 134}, eng::SheetPoint{1416, 0}};
  out.sequence = {0, 1, 1, 1, 2};
  out.playsWholeList = true;

  SetSpec waiting;
  waiting.name = "dumper_v2";
  waiting.loop = eng::SheetLoop::Repeat;
  waiting.xReference = -93.5;
  waiting.yReference = -90.5;
  waiting.source = {177, 165};
  waiting.unscaled = {0, 0, 235, 219};
  waiting.images = sameRect({0, 0, 177, 165}, 15);
  waiting.images.front().pinned = eng::SheetPoint{531, 0};
  waiting.sequence = eachOnce(15);

  SheetSpec sheet;
  sheet.name = "art.obstacles.dumper@0_75";
  sheet.loadOrder = {"dumper_v2", "dumper_out_v2"};
  sheet.sets = {out, waiting};
  sheet.maxWidth = 1536;
  sheet.allTrimmed = true;
  return buildSheet(sheet);
}

}  // namespace rw::art

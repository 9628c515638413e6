#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

// Stored at three quarters of the art's size; the unscaled rectangle keeps the
// art's own 235 x 219.
eng::SheetDef dumper075() {
  constexpr eng::SheetRect kFrame{0, 0, 177, 165};
  constexpr eng::SheetRect kUnscaled{0, 0, 235, 219};
  // Flash, the dumper caught in it (held three frames), the pile left behind.
  std::vector<StoredImage> report = sameRect(kFrame, 3);
  report.back() = {{0, 31, 92, 134}, eng::SheetPoint{1416, 0}};
  std::vector<StoredImage> waiting = sameRect(kFrame, 15);
  waiting.front().pinned = eng::SheetPoint{531, 0};
  return buildSheet({
      .name = "art.obstacles.dumper@0_75",
      .loadOrder = {"dumper_v2", "dumper_out_v2"},
      .sets = {{.name = "dumper_out_v2",
                .frameRate = 60,
                .loop = eng::SheetLoop::Once,
                .xReference = -94.5,
                .yReference = -90.5,
                .source = {177, 165},
                .unscaled = kUnscaled,
                .images = report,
                .sequence = {0, 1, 1, 1, 2},
                .playsWholeList = true},
               {.name = "dumper_v2",
                .loop = eng::SheetLoop::Repeat,
                .xReference = -93.5,
                .yReference = -90.5,
                .source = {177, 165},
                .unscaled = kUnscaled,
                .images = waiting,
                .sequence = eachOnce(15)}},
      .allTrimmed = true,
  });
}

}  // namespace rw::art

#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef trash() {
  // The last draining picture is the bare grate left after the trash swirls away.
  std::vector<StoredImage> draining = sameRect({0, 3, 89, 110}, 8);
  draining.back() = {{34, 10, 40, 91}, eng::SheetPoint{466, 244}};
  // Waiting: the thirteenth picture is held three frames.
  std::vector<int> waiting = eachOnce(13);
  waiting.insert(waiting.end(), 2, 12);
  return buildSheet({
      .name = "art.obstacles.trash",
      .loadOrder = {"Trash_loop_V1", "Trash_Drain_V1"},
      .sets = {{.name = "Trash_Drain_V1",
                .frameRate = 60,
                .loop = eng::SheetLoop::Once,
                .xReference = 0.5,
                .yReference = -1.5,
                .source = {91, 113},
                .unscaled = {0, 3, 89, 110},
                .images = draining,
                .sequence = eachOnce(8),
                .playsWholeList = true},
               {.name = "Trash_loop_V1",
                .loop = eng::SheetLoop::Repeat,
                .xReference = 2.5,
                .yReference = -2,
                .source = {95, 122},
                .unscaled = {0, 0, 95, 122},
                .images = sameRect({0, 0, 95, 122}, 13),
                .sequence = waiting}},
  });
}

}  // namespace rw::art

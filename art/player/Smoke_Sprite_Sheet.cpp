#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef smokeSpriteSheet() {
  // The plume starts as one small puff; later pictures fill the frame.
  std::vector<StoredImage> images = sameRect({0, 0, 68, 68}, 20);
  images.front().inSource = {13, 5, 28, 28};
  return buildSheet({
      .name = "art.player.Smoke_Sprite_Sheet",
      .loadOrder = {"Car_Crash_Smoking"},
      .sets = {{.name = "Car_Crash_Smoking",
                .loop = eng::SheetLoop::Repeat,
                .xReference = -35,
                .yReference = -36,
                .source = {68, 68},
                .unscaled = {13, 5, 28, 28},
                .images = images,
                .sequence = eachOnce(20)}},
  });
}

}  // namespace rw::art

/*
 * Describes a repeating ten-picture waterdrop animation, one frame per picture.
 */
#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef waterdrops() {
  // Visible part of the 75 x 152 source frame: 22 rows above, 13 below and 10 columns at the right
  // are left out.
  constexpr eng::SheetRect kFalling{0, 22, 65, 117};
  return buildSheet({
      .name = "art.ui.rainGauge.waterdrops.waterdrops",
      .loadOrder = {"waterdrops"},
      .sets = {{.name = "waterdrops",
                .loop = eng::SheetLoop::Repeat,
                .xReference = -56.5,
                .yReference = -79,
                .source = {75, 152},
                .unscaled = kFalling,
                .images = sameRect(kFalling, 10),
                .sequence = eachOnce(10)}},
  });
}

}  // namespace rw::art

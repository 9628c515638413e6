/*
 * Describes a repeating ripple of ten pictures, one frame each.
 */
#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef waterdropSplashes() {
  // The rectangle covers the whole 34 x 9 source frame, so buildSheet marks these records
  // untrimmed; shrinking either side would flip that flag.
  constexpr eng::SheetRect kRipple{0, 0, 34, 9};
  return buildSheet({
      .name = "art.ui.rainGauge.waterdrop_splashes.waterdropSplashes",
      .loadOrder = {"watersplashes"},
      .sets = {{.name = "watersplashes",
                .loop = eng::SheetLoop::Repeat,
                .xReference = -15,
                .yReference = -2.5,
                .source = {34, 9},
                .unscaled = kRipple,
                .images = sameRect(kRipple, 10),
                .sequence = eachOnce(10)}},
  });
}

}  // namespace rw::art

/*
 * Describes two single-picture wheel sets and a short splash animation, handing them to buildSheet
 * in one specification. The wheel pictures have fixed places in the image, while the splash
 * pictures go wherever the packer finds room.
 */
#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

eng::SheetDef tireSpriteSheetSmall() {
  constexpr eng::SheetRect kWheels{0, 0, 112, 168};
  // Frame numbers follow loadOrder, not the order of sets: Tire_Static is frame 1, Tire_water is
  // frame 2, and Tire_Splashes takes 3 to 10 because its four pictures are held two frames each.
  return buildSheet({
      .name = "art.player.Tire_Sprite_Sheet_Small",
      .loadOrder = {"Tire_Static", "Tire_water", "Tire_Splashes"},
      .sets = {{.name = "Tire_water",
                .loop = eng::SheetLoop::Once,
                .xReference = -1,
                .yReference = -9,
                .source = {112, 168},
                .unscaled = kWheels,
                .images = {{kWheels, eng::SheetPoint{0, 0}}},
                .sequence = {0}},
               {.name = "Tire_Static",
                .loop = eng::SheetLoop::Once,
                .xReference = -2,
                .yReference = -8,
                .source = {112, 168},
                .unscaled = kWheels,
                .images = {{kWheels, eng::SheetPoint{112, 0}}},
                .sequence = {0}},
               {.name = "Tire_Splashes",
                .loop = eng::SheetLoop::Once,
                .xReference = 52,
                .yReference = -7.5,
                .source = {22, 177},
                .unscaled = {3, 4, 19, 173},
                .images = sameRect({3, 4, 19, 173}, 4),
                .sequence = holdEach(4, 2)}},
  });
}

}  // namespace rw::art

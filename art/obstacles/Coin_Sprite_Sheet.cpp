/*
 * Describes a spinning coin that repeats and a collect animation that plays once, and leaves
 * placement and frame numbering to buildSheet.
 */
#include "art/catalogue.hpp"
#include "art/sheet_build.hpp"

namespace rw::art {

// The trimmed turns stay centred in the 82-wide frame: 12 + 58 + 12 and 32 + 18 + 32 both make 82.
// Change an offset together with its width, or the coin wobbles as it spins.
eng::SheetDef coinSpriteSheet() {
  // Face, three-quarter, edge, three-quarter: the narrow turns are trimmed.
  const std::vector<StoredImage> spin{
      {{0, 1, 82, 76}, eng::SheetPoint{142, 0}},
      {{12, 1, 58, 76}, std::nullopt},
      {{32, 1, 18, 76}, std::nullopt},
      {{12, 1, 58, 76}, std::nullopt},
  };
  return buildSheet({
      .name = "art.obstacles.Coin_Sprite_Sheet",
      .loadOrder = {"coin_Gold", "coin_Collect"},
      .sets = {{.name = "coin_Gold",
                .loop = eng::SheetLoop::Repeat,
                .xReference = -1,
                .yReference = -1.5,
                .source = {82, 77},
                .unscaled = {0, 1, 82, 76},
                .images = spin,
                .sequence = holdEach(4, 3)},
               {.name = "coin_Collect",
                .loop = eng::SheetLoop::Once,
                .xReference = -3,
                .yReference = -1,
                .source = {82, 74},
                .unscaled = {0, 0, 82, 74},
                .images = sameRect({0, 0, 82, 74}, 5),
                .sequence = eachOnce(5)}},
  });
}

}  // namespace rw::art

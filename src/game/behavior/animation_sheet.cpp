/*
 * Chooses a sheet by exact, case-sensitive id; ownSheet comes back as passed, so its text must
 * outlive the result.
 */
#include "src/game/behavior/animation_sheet.hpp"

namespace rw {

std::string_view vehicleSheet(std::string_view equipedVehic, std::string_view ownSheet) {
  if (equipedVehic == "sedan") return "art.player.Sedan_Sprite_Sheet_Small";
  if (equipedVehic == "sportscar") return "art.player.Sportscar_Sprite_Sheet_Small";
  return ownSheet;
}

}  // namespace rw

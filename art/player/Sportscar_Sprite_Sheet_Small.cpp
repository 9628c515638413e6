/*
 * Supplies the sportscar's measurements to vehicleSheet, with no pinned pictures.
 */
#include "art/catalogue.hpp"
#include "art/player/vehicle_sheet.hpp"

namespace rw::art {

eng::SheetDef sportscarSpriteSheetSmall() {
  VehicleSheetLayout v;
  v.name = "art.player.Sportscar_Sprite_Sheet_Small";
  v.loadOrder = {"Car_Static", "Car_Stop", "Car_Start", "Car_FishTail_Crash", "Car_Fishtail", "Car_Crash"};
  v.carStatic = {0, -3.5, {114, 233}, {0, 0, 114, 233}};
  v.carStop = {-0.5, -2.5, {115, 237}, {0, 4, 115, 233}};
  v.carStart = {-0.5, -3.5, {115, 239}, {0, 4, 115, 235}};
  // The visible car starts as 121 x 235 at (133, 25); vehicleSheet interpolates that rectangle
  // until it is 238 x 270 at the origin.
  v.fishTailCrash = {20.5, 2, {345, 270}, {133, 25, 121, 235}};
  v.fishtail = {-2, -4.5, {130, 235}, {7, 0, 115, 235}};
  v.crash = {-3, -6, {132, 242}, {8, 4, 115, 235}};
  return vehicleSheet(v);
}

}  // namespace rw::art

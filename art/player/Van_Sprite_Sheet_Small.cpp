/*
 * Supplies the van's measurements to vehicleSheet and fixes two of its pictures in place.
 */
#include "art/catalogue.hpp"
#include "art/player/vehicle_sheet.hpp"

namespace rw::art {

eng::SheetDef vanSpriteSheetSmall() {
  VehicleSheetLayout v;
  v.name = "art.player.Van_Sprite_Sheet_Small";
  v.loadOrder = {"Car_Static", "Car_Stop", "Car_Start", "Car_FishTail_Crash", "Car_Fishtail", "Car_Crash"};
  v.carStatic = {-1, 0, {106, 236}, {0, 0, 106, 236}};
  v.carStop = {-1, 4, {112, 240}, {0, 4, 112, 236}};
  v.carStart = {0, 2.5, {112, 241}, {0, 4, 112, 236}};
  v.fishTailCrash = {18.5, 7.5, {343, 271}, {135, 25, 116, 236}};
  v.fishtail = {-1.5, 1, {129, 238}, {7, 2, 112, 236}};
  v.crash = {0, 3, {124, 246}, {5, 6, 112, 236}};
  // With its 106 x 236 size, this picture ends at 746 both across and down, so the packer tries no
  // width below 746.
  v.staticAt = eng::SheetPoint{640, 510};
  v.crashHeldAt = eng::SheetPoint{238, 0};
  return vehicleSheet(v);
}

}  // namespace rw::art

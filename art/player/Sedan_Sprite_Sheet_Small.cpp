/*
 * Supplies the sedan's offsets and sizes to vehicleSheet, which adds the shared frame patterns.
 */
#include "art/catalogue.hpp"
#include "art/player/vehicle_sheet.hpp"

namespace rw::art {

eng::SheetDef sedanSpriteSheetSmall() {
  VehicleSheetLayout v;
  v.name = "art.player.Sedan_Sprite_Sheet_Small";
  // Frames are numbered in this order, so Car_Stop takes frames 1 to 9 and Car_Static frame 10.
  v.loadOrder = {"Car_Stop", "Car_Static", "Car_Start", "Car_FishTail_Crash", "Car_Fishtail", "Car_Crash"};
  v.carStatic = {0, -9, {98, 230}, {0, 0, 98, 230}};
  v.carStop = {0, -7, {112, 234}, {0, 2, 112, 232}};
  v.carStart = {0, -7, {112, 236}, {0, 2, 112, 234}};
  v.fishTailCrash = {20, -2, {340, 270}, {134, 25, 114, 234}};
  v.fishtail = {-0.5, -9, {129, 234}, {7, 0, 112, 234}};
  v.crash = {-2.5, -9, {121, 240}, {2, 3, 112, 234}};
  return vehicleSheet(v);
}

}  // namespace rw::art

/*
 * Paints each frame's visible part as one flat rectangle, with the same painter serving all the
 * sheets listed. The four list functions are also defined in obstacles.cpp and vehicles.cpp, so a
 * program can link either this file or those two.
 */
#include "art.hpp"
#include "style.hpp"

namespace artgen {
namespace {

// With 5 pictures, index 2 is an even mix; a lone picture avoids dividing by zero.
void block(const DrawContext& c, const FramePicture& p) {
  fillRect(c.cr, p.visible.x, p.visible.y, p.visible.width, p.visible.height,
           mix(palette::kWater, palette::kRed, p.count > 1 ? p.index / (p.count - 1.0) : 0));
}

SheetArt blocks(const char* name) { return {name, block}; }

}  // namespace

std::vector<SheetArt> vehicleSheets() {
  return {blocks("art.player.Van_Sprite_Sheet_Small"), blocks("art.player.Sedan_Sprite_Sheet_Small"),
          blocks("art.player.Sportscar_Sprite_Sheet_Small")};
}
std::vector<SheetArt> effectSheets() {
  return {blocks("art.player.Tire_Sprite_Sheet_Small"), blocks("art.player.Smoke_Sprite_Sheet")};
}
std::vector<SheetArt> obstacleSheets() {
  return {blocks("art.obstacles.Coin_Sprite_Sheet"), blocks("art.obstacles.trash"),
          blocks("art.obstacles.dumper@0_75")};
}
std::vector<SheetArt> rainGaugeSheets() {
  return {blocks("art.ui.rainGauge.waterdrops.waterdrops"),
          blocks("art.ui.rainGauge.waterdrop_splashes.waterdropSplashes")};
}

}  // namespace artgen

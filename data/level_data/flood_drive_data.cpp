/*
 * Builds the level's starting objects, one ObjectRecord each, setting the fields that object needs
 * and leaving the others at their defaults. floodDriveData gathers them under the level id, and
 * each call returns fresh records.
 */
#include "data/level_data/flood_drive_data.hpp"

namespace rw {
namespace {

ObjectRecord playerRecord() {
  ObjectRecord r;
  r.name = "player";
  r.sprite = "art.player.Van_Sprite_Sheet_Small";
  r.start_x = 320;
  r.start_y = 760;
  r.ride_name = "minivan";
  // Equal to PLAYER_MIN_SPEED but written out separately, so changing one does not change the
  // other.
  r.move_vel_y = -600;
  r.move_vel_x = 0;
  r.num_coins = 0;
  r.bonus_distance = 0;
  r.layer = 10;
  r.speedometer_minRotation = -145;
  r.speedometer_maxRotation = 145;
  r.speedometer_minSpeed = 0;
  r.speedometer_maxSpeed = 50;
  r.bhvrs = {{"basic", "simple_move"},       {"controls", "flood_drive"}, {"player", "statsTracker"},
             {"player", "speedometer"},      {"player", "waveIndicator"}, {"player", "failMessage"},
             {"player", "busPassIndicator"}, {"animation", "sprite"}};
  return r;
}

ObjectRecord tiresRecord() {
  ObjectRecord r;
  r.name = "tires_1";
  r.sprite = "art.player.Tire_Sprite_Sheet_Small";
  r.anim_set = "Tire_Static";
  r.start_x = 255;
  r.start_y = 730;
  r.layer = 9;
  r.move_vel_y = -450;
  r.move_vel_x = 0;
  r.bhvrs = {{"basic", "simple_move"}, {"animation", "sprite"}, {"controls", "flood_drive"}};
  return r;
}

ObjectRecord smokeRecord() {
  ObjectRecord r;
  r.name = "smoke";
  r.sprite = "art.player.Smoke_Sprite_Sheet";
  // Positions are absolute, not tied to the player: this is 68 right of and 30 ahead of its start
  // at (320, 760). Moving that start means moving the tyres and smoke as well.
  r.start_x = 388;
  r.start_y = 730;
  r.xScale = -1;
  r.isVisible = false;
  r.bhvrs = {{"animation", "sprite"}};
  return r;
}

ObjectRecord roadwayRecord() {
  ObjectRecord r;
  r.name = "roadway";
  r.tile_img_w = 1024;
  r.tile_img_h = 1024;
  r.start_x = 0;
  r.start_y = 0;
  r.bhvrs = {{"fd_roadway", "tile_roadway"}};
  return r;
}

}  // namespace

LevelRecord floodDriveData() {
  return {"Floody, floody Sunday", {playerRecord(), tiresRecord(), smokeRecord(), roadwayRecord()}};
}

}  // namespace rw

/*
 * Overlays one set of object keys on another, field by field: what the source has replaces the
 * target's value, and what it lacks leaves the target alone.
 */
#include "src/types/object_record.hpp"

namespace rw {
namespace {

// Presence decides, not the value: a source isDeadEnd of false, a 0 or an empty string still
// replaces what was there.
template <class T>
void take(std::optional<T>& to, const std::optional<T>& from) {
  if (from) to = from;
}

}  // namespace

// The fields are listed by hand, so a key added to ObjectKeys needs its own line here or merging
// drops it. The display properties of ObjectRecord, such as x and alpha, are not touched.
void ObjectKeys::merge(const ObjectKeys& from) {
  take(name, from.name);
  take(layer, from.layer);
  // The list is replaced as a whole, not appended to: two behaviours merged with one leave one.
  if (!from.bhvrs.empty()) bhvrs = from.bhvrs;
  take(start_x, from.start_x);
  take(start_y, from.start_y);
  take(img, from.img);
  take(imgRectW, from.imgRectW);
  take(imgRectH, from.imgRectH);
  take(imgRotation, from.imgRotation);
  // Also replaced whole: a source shape that sets only its radius brings its own width and height
  // of 0 along.
  take(shape, from.shape);
  take(blendMode, from.blendMode);
  take(mask, from.mask);
  take(class_name, from.class_name);
  take(class_file, from.class_file);
  take(groupID, from.groupID);
  take(sprite, from.sprite);
  take(anim_set, from.anim_set);
  take(offset_x, from.offset_x);
  take(offset_y, from.offset_y);
  take(ani_duration, from.ani_duration);
  take(ride_name, from.ride_name);
  take(move_vel_y, from.move_vel_y);
  take(move_vel_x, from.move_vel_x);
  take(num_coins, from.num_coins);
  take(bonus_distance, from.bonus_distance);
  take(speedometer_minRotation, from.speedometer_minRotation);
  take(speedometer_maxRotation, from.speedometer_maxRotation);
  take(speedometer_minSpeed, from.speedometer_minSpeed);
  take(speedometer_maxSpeed, from.speedometer_maxSpeed);
  take(tile_img_w, from.tile_img_w);
  take(tile_img_h, from.tile_img_h);
  take(tileType, from.tileType);
  take(lastEnd, from.lastEnd);
  take(nextStart, from.nextStart);
  take(isDeadEnd, from.isDeadEnd);
  take(scroll_factor, from.scroll_factor);
  take(difficulty, from.difficulty);
  take(tileImg, from.tileImg);
  take(tileImgW, from.tileImgW);
  take(tileImgH, from.tileImgH);
  take(speedThreshold, from.speedThreshold);
  take(obstacleType, from.obstacleType);
}

}  // namespace rw

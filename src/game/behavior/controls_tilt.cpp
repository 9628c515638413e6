/*
 * Turns one sensor reading into a fixed sideways speed; a reading exactly on the dead zone's edge
 * gives 0.
 */
#include "src/game/behavior/controls_tilt.hpp"

namespace rw {

double tiltSlideSpeed(const TiltSteering& steering, double reading, const SlideRoom& room) {
  if (reading < -steering.deadZone && room.leftOK && room.x > room.xMin) return -steering.slideSpeed;
  if (reading > steering.deadZone && room.rightOK && room.x < room.xMax) return steering.slideSpeed;
  return 0;
}

}  // namespace rw

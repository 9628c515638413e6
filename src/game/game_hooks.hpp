#pragma once

// Operations of behaviour libraries that the run controller calls directly,
// outside the object model's hooks. A library offers one by deriving from the
// interface as well as from BhvrLibrary; Game finds it through objBhvrMap by
// the library's `type` once the library is set up, and skips the call while
// no such library is there.

#include "src/game/obj_bhvr_map.hpp"

namespace eng {
struct TouchEvent;
struct GyroscopeEvent;
struct AccelerometerEvent;
}  // namespace eng

namespace rw {

class GameObject;

// "controls": the vehicle's touch and tilt handlers of flood_drive.
class ControlsHooks {
 public:
  virtual ~ControlsHooks() = default;
  virtual void globalTouch(GameObject& player, const eng::TouchEvent& event) = 0;
  // The gyroscope (every platform but Android).
  virtual void globalAccelerometer(GameObject& player, const eng::GyroscopeEvent& event) = 0;
  virtual void globalAccelerometerAndroid(GameObject& player, const eng::AccelerometerEvent& event) = 0;
};

// "fd_roadway": lays a fresh straight road from the side that world_rot gives.
class RoadwayHooks {
 public:
  virtual ~RoadwayHooks() = default;
  virtual void replaceRoadTiles(GameObject& roadway) = 0;
};

namespace hook_types {
inline constexpr const char* controls = "controls";
inline constexpr const char* roadway = "fd_roadway";
inline constexpr const char* player = "player";
inline constexpr const char* animation = "animation";
}  // namespace hook_types

// The library of that type offering those hooks, once it is set up.
template <class Hooks>
Hooks* hooksOf(const ObjBhvrMap& map, const char* type) {
  return dynamic_cast<Hooks*>(map.find(type));
}

}  // namespace rw

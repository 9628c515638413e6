#pragma once

// Stand-ins for the vehicle's behaviours, which other work builds: just enough
// for a car to drive the real road.
// - basic.simple_move moves an object by its speeds;
// - animation.sprite gives the player a body the size of the van's static
//   frame, 106 x 236, centred on its origin;
// - controls.flood_drive turns a horizontal swipe of more than 144 units into
//   a turn request while the car is in a turn area.

#include "engine/shapes.hpp"
#include "engine/touch.hpp"
#include "src/game/behavior/fd_roadway.hpp"
#include "src/game/behavior/obstacles.hpp"
#include "src/game/behavior/road_behavior.hpp"
#include "src/game/game_hooks.hpp"
#include "src/game/game_object.hpp"

namespace rw::test {

inline constexpr double kCarWidth = 106;
inline constexpr double kCarHeight = 236;

class StandInBasic : public BhvrLibrary {
 public:
  StandInBasic() {
    BhvrDef move;
    move.update = [](GameObject& o, double dt) {
      o.setPosition(o.x() + o.move_vel_x.value_or(0) * dt / 1000, o.y() + o.move_vel_y.value_or(0) * dt / 1000);
    };
    define("simple_move", move);
  }
};

class StandInAnimation : public BhvrLibrary {
 public:
  StandInAnimation() {
    BhvrDef sprite;
    sprite.init = [](GameObject& o) {
      if (o.name != "player") return;
      o.insert(eng::Rect::create(-kCarWidth / 2, -kCarHeight / 2, kCarWidth, kCarHeight));
    };
    define("sprite", sprite);
  }
};

class StandInControls : public BhvrLibrary, public ControlsHooks {
 public:
  StandInControls() { define("flood_drive", BhvrDef{}); }
  void globalTouch(GameObject& car, const eng::TouchEvent& e) override {
    if (e.phase != eng::TouchPhase::ended || car.gameover || !car.turnEnabled) return;
    const double dx = e.x - e.xStart;
    if (dx > 144) car.turnDirection = -90;
    if (dx < -144) car.turnDirection = 90;
  }
  void globalAccelerometer(GameObject&, const eng::GyroscopeEvent&) override {}
  void globalAccelerometerAndroid(GameObject&, const eng::AccelerometerEvent&) override {}
};

// The road's own libraries and the stand-ins.
inline const BhvrLibraryEntry kRoadLibraries[] = {
    {"fd_roadway", makeLibrary<FdRoadwayLibrary>}, {"roadBehavior", makeLibrary<RoadBehaviorLibrary>},
    {"obstacles", makeLibrary<ObstaclesLibrary>},  {"basic", makeLibrary<StandInBasic>},
    {"animation", makeLibrary<StandInAnimation>},  {"controls", makeLibrary<StandInControls>},
};

}  // namespace rw::test

#pragma once

namespace rw {

// How one tilt sensor steers: readings beyond the dead zone slide the car
// sideways at a fixed speed.
struct TiltSteering {
  double deadZone;
  double slideSpeed;
};

// The gyroscope's rotation rate (rad/s): the car slides only while the
// device is being turned.
inline constexpr TiltSteering kGyroscopeSteering{0.5, 430};
// Android's gravity along x (g): the tilt itself.
inline constexpr TiltSteering kAccelerometerSteering{0.02, 425};

// Where the car stands and which ways the road under it lets it slide.
struct SlideRoom {
  double x;
  double xMin;
  double xMax;
  bool leftOK;
  bool rightOK;
};

// The sideways speed for a reading (negative steers left): left is tested
// first, and a side with no room or no permission gives 0.
double tiltSlideSpeed(const TiltSteering& steering, double reading, const SlideRoom& room);

}  // namespace rw

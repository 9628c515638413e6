#pragma once

namespace rw {

// What of an obstacle the car must touch to hit it, in the obstacle's own
// coordinates (so it turns and mirrors with the obstacle).
struct HitRect {
  double width;
  double height;
  // Centre, relative to the obstacle's origin.
  double x;
  double y;
};

// The crown of a fallen tree and the pole of a fallen streetlamp.
inline constexpr HitRect kTreeHit{130, 100, -40, 10};
inline constexpr HitRect kStreetlampHit{256, 50, 0, 25};
// A coin is collected by touching this circle about its centre.
inline constexpr double kCoinHitRadius = 30;

}  // namespace rw
